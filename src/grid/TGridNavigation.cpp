// Moving the current row and the active column.
#include "grid/TGridParts.h"

// Returns true when the grid is already on the row, without validating or committing the open
// edit. Otherwise the edit must be accepted before the view moves, so a refusal leaves the current
// row as it was. A negative row counts as row 0.
bool TGrid::GoToRow(int row, bool activate) {
    const bool hadFocus = HasFocus();
    // GrowTo comes first: it may add the first rows to an empty grid, or cut the row to -1 in a
    // bounded grid that has none. The test of RowCount then catches the latter.
    if ((row >= RowCount && !GrowTo(row)) || RowCount == 0)
        return false;
    row = std::max(row, 0);
    const int oldRow = CurrentRow();
    if (row == oldRow)
        return true;

    if ((hadFocus && !ValidateEditor(ActiveColumn)) || !CommitEdit())
        return false;
    if (hadFocus)
        ParkFocus();
    else if (ActiveColumn)
        ActiveColumn->HideControl();
    EmptyEditors();

    // MoveView overwrites TopRow, and both the scrolling and the TopRowChanged call need the old
    // value.
    const int oldTopRow = TopRow;
    MoveView(row);
    ScrollRows(oldTopRow);
    if (activate)
        ReloadEditor();

    if (TopRow != oldTopRow)
        TopRowChanged(TopRow, TopRow + VisibleRows - 1);
    CurrentRowChanged(row, oldRow);
    if (SelectionMode == TSelectionMode::CurrentRow)
        SelectRow(row);
    if (hadFocus && IsReadOnly())
        FocusScrollBar();
    return true;
}

bool TGrid::GrowTo(int& row) {
    if (IsBounded()) {
        row = RowCount - 1;
        return true;
    }
    if (CanGrowTo(row)) {
        SetRowCount(std::max(RowCount, row + 1));
        return true;
    }
    if (VScrollBar)
        VScrollBar->SetRange(0, RowCount - 1);
    return false;
}

// A row out of sight comes to lie in the band that the current row is in.
void TGrid::MoveView(int row) {
    if (!IsRowVisible(row)) {
        // With 8 visible rows and an offset of 3, row 50 gives a TopRow of 47. If the grid is
        // bounded at 52 rows, that is cut to 44 and the offset becomes 6. A grid shorter than the
        // view would go negative here, so the limit of 0 comes last.
        TopRow = row - CursorOffset;
        if (IsBounded())
            TopRow = std::min(TopRow, RowCount - VisibleRows);
        TopRow = std::max(TopRow, 0);
    }
    CursorOffset = row - TopRow;
    if (VScrollBar)
        VScrollBar->SetPosition(row);
}

void TGrid::ScrollRows(int oldTopRow) {
    // Going from top row 10 to 12 gives -2, which moves the picture up by two rows. After a jump
    // of a whole view nothing on screen can be reused.
    if (const int rows = oldTopRow - TopRow; std::abs(rows) >= VisibleRows)
        CellArea->Invalidate();
    else if (rows != 0)
        CellArea->ScrollWindow(0, rows * RowPitch, CellArea->GetClientRect());
    if (RowHeader)
        RowHeader->Invalidate();
}

void TGrid::Home() {
    GoToRow(0, true);
    FirstColumn();
}

bool TGrid::ActivateFirstOf(const std::vector<Column*>& columns) {
    return std::ranges::any_of(columns, &Column::Activate);
}

bool TGrid::EnterRow(Direction direction) {
    if (ActivateFirstOf(ColumnsBeyond(nullptr, direction)))
        return true;
    FocusScrollBar();
    return false;
}

bool TGrid::StepColumn(Direction direction) {
    const auto beyond = ColumnsBeyond(ActiveColumn, direction);
    if (ActivateFirstOf(beyond))
        return true;
    // The outermost column that can be edited keeps the focus.
    if (!beyond.empty())
        EnterRow(direction == Direction::Right ? Direction::Left : Direction::Right);
    return false;
}

void TGrid::ActivateNearestColumn(const Column& column) {
    const auto before = ColumnsBeyond(&column, Direction::Left);
    const auto after = ColumnsBeyond(&column, Direction::Right);
    // The two sides take turns, left before right, until one column accepts. The shorter list
    // simply runs out.
    for (std::size_t step = 0; step < std::max(before.size(), after.size()); ++step)
        if ((step < before.size() && before[step]->Activate()) ||
            (step < after.size() && after[step]->Activate()))
            return;
}

// Where there is no cell to edit, the scroll bar's keys move the current row.
void TGrid::FocusScrollBar() {
    if (VScrollBar)
        VScrollBar->SetFocus();
}
