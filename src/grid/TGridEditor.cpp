#include "grid/TGridEditor.h"

#include "grid/TGrid.h"

bool TGridEditor::IsGridKey(TKey) const {
    return true;
}

// A value that the validator refuses is never stored. It stays in the editor to be corrected, unless
// the grid itself is moving on.
void TGridEditor::LeaveCell(TWindow* gaining) {
    const bool refused = IsChanged() && !AcceptsContents(false);
    if (refused && !Grid->Contains(gaining))
        return;
    const bool commit =
        IsChanged() && !refused && Grid->ValidateCell(Grid->CurrentRow(), Control().GetId(), ReadValue());
    Grid->EndEdit(*this, gaining, commit);
}

bool TGridEditor::OfferKey(const TKeyEvent& key) {
    if (!Grid || key.Modifiers.Alt)
        return false;
    Grid->RevealEditor();
    return IsGridKey(key.Key) && Grid->HandleKey(key);
}

void TGridEditor::ReportMouse(const TMouseEvent& event) {
    if (Grid)
        Grid->MouseEvent(event.At(Control().MapPoint(event.Point, *Grid)), TGrid::Forward::No);
}

int TGridEditor::RowOf(const TRect& cell) const {
    return Grid->RowAtY(cell.Top).Row;
}

CellState TGridEditor::StateOf(int row) {
    return Grid->GetCellState(row, Control().GetId());
}

TControlColors TGridEditor::PrepareCell(TDC& dc, const TRect& cell, const TControlColors& own) {
    const TControlColors colors = CellColors(RowOf(cell), own);
    dc.FillRect(cell, colors.Background);
    dc.SetTextColor(*colors.Text);
    return colors;
}

TControlColors TGridEditor::CellColors(int row, const TControlColors& own) {
    if (Type() != ControlType::Button && Grid->IsRowSelected(row))
        return {Grid->SelTextColor, Grid->SelBkColor};
    const TControlColors colors = Grid->GetCellColors(row, Control().GetId(), false).value_or(own);
    return {colors.Text ? colors.Text : own.Text, colors.Background};
}
