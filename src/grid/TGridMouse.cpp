// The mouse buttons of all parts and editors, and the cursor over the cells.
#include "grid/TGridParts.h"
#include "platform/window/Desktop.h"

void TGrid::MouseEvent(const TMouseEvent& event, Forward forward) {
    if (std::exchange(SwallowMouse, false) || RowPitch == 0)
        return;
    const TPoint point = MapPoint(event.Point, *CellArea);
    const int row = TopRow + point.Y / RowPitch;
    Column* column = ColumnAtPoint({point.X, std::max(point.Y, 0)});
    const int id = column ? column->Id() : NoId;

    if (point.X < 0) {
        if (RowHeader && point.Y >= 0 && OnRowHeaderClick(event.At(MapPoint(event.Point, *RowHeader)), row))
            return;
    } else if (point.Y < 0) {
        if (OnTitleClick(event.At(MapPoint(event.Point, *TitleBar)), id))
            return;
    } else if (OnCellClick(event.At(point), row, id)) {
        return;
    } else if (column && event.Msg == TMouseMsg::LButtonDown) {
        PressCell(event, row, *column, forward);
    }
    CallMouseHook(event);
}

// A click on a cell that is never edited moves to its row without an editor. Below the last row of a
// bounded grid a click goes to the last row; where an unbounded grid may not grow, it stays on the
// current row, whose cell in the clicked column is then edited.
void TGrid::PressCell(const TMouseEvent& event, int row, Column& column, Forward forward) {
    const int oldRow = CurrentRow();
    const bool hadFocus = HasFocus();
    const bool inEditor = &column == ActiveColumn && row == oldRow;
    if (RowCount == 0 || (!inEditor && !ValidateEditor(ActiveColumn)))
        return;
    // A refused edit holds the user where it is.
    if (!GoToRow(row, false) && row < RowCount)
        return;

    if (!IsEditedByClick(column)) {
        // On its own row the edit goes on where it was.
        if (CurrentRow() == oldRow && !hadFocus)
            ReactivateEditor();
    } else if (column.Editor.Type() == ControlType::CheckBox && !column.Control().HasStyle(Style::TabStop)) {
        ToggleInPlace(column);
    } else if (column.Activate() && forward == Forward::Yes) {
        SwallowMouse = true;
        column.Control().SendMouse(event.At(MapPoint(event.Point, column.Control())));
        SwallowMouse = false;
    }
    if (IsReadOnly() && SelectionMode != TSelectionMode::CurrentRow)
        SelectRow(CurrentRow(), event.Keys);
}

bool TGrid::IsEditedByClick(const Column& column) {
    return column.Editor.Type() != ControlType::Static && IsEditable(GetCellState(CurrentRow(), column.Id()));
}

void TGrid::ToggleInPlace(const Column& column) {
    const bool checked = ValueAs<TCheckState>(GetCellData(CurrentRow(), column.Id())) == TCheckState::Checked;
    OfferValue(column.Editor, checked ? TCheckState::Unchecked : TCheckState::Checked);
    RedrawCell(CurrentRow(), column.Id());
}

void TGrid::CallMouseHook(const TMouseEvent& event) {
    switch (event.Msg) {
    case TMouseMsg::LButtonDown: OnLButtonDown(event); break;
    case TMouseMsg::LButtonUp: OnLButtonUp(event); break;
    case TMouseMsg::LButtonDblClk: OnLButtonDblClk(event); break;
    case TMouseMsg::RButtonDown: OnRButtonDown(event); break;
    case TMouseMsg::RButtonUp: OnRButtonUp(event); break;
    case TMouseMsg::RButtonDblClk: OnRButtonDblClk(event); break;
    case TMouseMsg::Move: break;
    }
}

void TGrid::UpdateCursor(TPoint inCellArea) {
    const TPoint point = inCellArea + TPoint{1, 0};
    const Column* column = HasGridStyle(GS_ARROWCURSOR) ? nullptr : ColumnAtPoint(point);
    bool overText = column && column->Control().GetControlType() == TControlType::Edit;
    if (column && column->Editor.Type() == ControlType::ComboBox)
        overText = !column->Control().HasStyle(Style::DropDownList) &&
                   point.X < column->Right() - 2 * DialogBaseUnits.Width;
    CellArea->SetCursor(overText ? Cursor::IBeam : Cursor::Arrow);
}
