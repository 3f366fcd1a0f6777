// Selected rows: SelRow in the two single modes, and the Selection set in the multiple one.
#include "grid/TGrid.h"

// Returns whether the row was accepted. A negative row clears the selection in the single modes
// and is refused in the multiple one.
bool TGrid::SelectRow(int row, TModifiers keys) {
    if (SelectionMode == TSelectionMode::None || row >= RowCount)
        return false;
    if (SelectionMode != TSelectionMode::Multiple) {
        const bool togglesOff = SelectionMode == TSelectionMode::Single && row == SelRow;
        SetSelRow(row < 0 || togglesOff ? NoRow : row);
        return true;
    }
    if (row < 0)
        return false;

    if (keys.Shift && SelAnchor != NoRow) {
        // The anchor is left out because it was handled by the click that set it. From anchor 5,
        // row 8 covers 6 to 8 and row 2 covers 2 to 4; row 5 itself covers just 5.
        for (int each = std::min(SelAnchor + 1, row); each <= std::max(SelAnchor - 1, row); ++each)
            if (!IsRowSelected(each))
                ToggleSelected(each);
    } else {
        if (!keys.Ctrl)
            ClearSelection();
        ToggleSelected(row);
    }
    SelAnchor = row;
    return true;
}

void TGrid::SetSelRow(int row) {
    if (row == SelRow)
        return;
    // SelRow is emptied before the callback, so SelectionChanged for the old row finds no single
    // row selected.
    if (const int old = std::exchange(SelRow, NoRow); old != NoRow) {
        RedrawRow(old);
        SelectionChanged(old, false);
    }
    SelRow = row;
    if (row != NoRow) {
        RedrawRow(row);
        SelectionChanged(row, true);
    }
}

void TGrid::ToggleSelected(int row) {
    const bool selected = Selection.Toggle(row);
    // SelCount follows the set by one per toggle, so changes to Selection must come through here.
    SelCount += selected ? 1 : -1;
    RedrawRow(row);
    SelectionChanged(row, selected);
}

void TGrid::ClearSelection() {
    // This has to come first: while SelRow is set, GetSelectedRows returns that row alone, and the
    // loop would toggle it into the set.
    SetSelRow(NoRow);
    for (const int row : GetSelectedRows())
        ToggleSelected(row);
    SelAnchor = NoRow;
}

int TGrid::GetFirstSelected() {
    return SelRow != NoRow ? SelRow : Selection.FindFirst(true);
}

std::vector<int> TGrid::GetSelectedRows() {
    if (SelRow != NoRow)
        return {SelRow};
    std::vector<int> rows;
    for (int row = Selection.FindFirst(true); row != TBitField::NotFound; row = Selection.FindNext(true))
        rows.push_back(row);
    return rows;
}

int TGrid::GetSelection(TBitField& selection) const {
    selection = Selection;
    if (SelRow != NoRow)
        selection.Set(SelRow);
    return GetSelectedCount();
}
