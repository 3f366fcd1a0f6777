// Dividing the window among the parts, and scrolling sideways.
//
// The cell area's border is the grid line of the last row and of a last column that ends at its edge,
// so no cell loses a pixel to it. The row header and the title bar share that border.
#include "grid/TGridParts.h"
#include "platform/window/Desktop.h"

namespace {

void AdaptScrollBar(TScrollBar& bar, bool needed, bool hideUnneeded, bool disableUnneeded) {
    bar.Show(needed || !hideUnneeded);
    bar.Enable(needed || !disableUnneeded);
}

} // namespace

void TGrid::Layout() {
    const TSize size = GetClientRect().Size();
    if (!Realized || RowPitch == 0 || size.Width <= 0 || size.Height <= 0)
        return;
    const int oldTopRow = TopRow;
    const int oldVisibleRows = VisibleRows;

    FitCellArea(size);
    if (HScrollBar)
        AdaptScrollBar(*HScrollBar, TotalWidth > CellAreaWidth, HasGridStyle(GS_AUTOHSCROLL),
                       HasGridStyle(GS_DISABLEHSCROLL));
    FitRows();
    if (HasGridStyle(GS_CLIPCOLUMNS))
        CellAreaWidth = std::min(CellAreaWidth, TotalWidth);
    PlaceParts();
    SetHScrollRange();
    // No gap may open to the right of the last column.
    ScrollHorz(0);
    PlaceColumns();

    for (TWindow* window : std::initializer_list<TWindow*>{this, CellArea.get(), TitleBar.get()})
        window->Invalidate();
    if (TopRow != oldTopRow || VisibleRows != oldVisibleRows)
        TopRowChanged(TopRow, TopRow + VisibleRows - 1);
}

// Either scroll bar may take the room that makes the other one necessary.
void TGrid::FitCellArea(TSize size) {
    constexpr int frame = 2;
    TitleHeight = TitleBar->Height();
    if (RowHeader && RowHeaderWidth == 0)
        RowHeaderWidth = RowHeader->Width();
    CellAreaWidth = size.Width - RowHeaderWidth - frame;
    CellAreaHeight = size.Height - TitleHeight - frame;

    const bool verticalFirst = NeedVScroll();
    CellAreaWidth -= verticalFirst ? ScrollBarThickness : 0;
    CellAreaHeight -= NeedHScroll() ? ScrollBarThickness : 0;
    CellAreaWidth -= !verticalFirst && NeedVScroll() ? ScrollBarThickness : 0;
    CellAreaWidth = std::max(CellAreaWidth, 1);
}

// The cell area holds whole rows only. The view is built anew from the top, with the current row in the
// first band unless it is among the first rows; an edit in progress goes on.
void TGrid::FitRows() {
    const int rowsThatFit = std::max(CellAreaHeight / RowPitch, 1);
    const bool allFit = IsBounded() && rowsThatFit >= Options.MaxRows;
    if (VScrollBar)
        AdaptScrollBar(*VScrollBar, !allFit, HasGridStyle(GS_AUTOVSCROLL), HasGridStyle(GS_DISABLEVSCROLL));
    SetVisibleRows(allFit && HasGridStyle(GS_FIXEDROWS) ? Options.MaxRows : rowsThatFit);
    CellAreaHeight = VisibleRows * RowPitch;
}

void TGrid::SetVisibleRows(int count) {
    if (VScrollBar)
        VScrollBar->SetPageMagnitude(count);
    if (std::exchange(VisibleRows, count) == count)
        return;
    const int row = CurrentRow();
    TopRow = 0;
    CursorOffset = 0;
    MoveView(row);
}

void TGrid::SetRowHeight(int height) {
    if (height <= 0)
        return;
    RowPitch = height + 1;
    Layout();
}

void TGrid::PlaceParts() {
    const TRect cells = CellAreaRect();
    CellArea->MoveWindow(cells);
    TitleBar->MoveWindow({cells.Left, 0, cells.Right, cells.Top});
    if (RowHeader)
        RowHeader->MoveWindow({0, cells.Top, cells.Left + 1, cells.Bottom});
    if (VScrollBar)
        VScrollBar->MoveWindow(
            {cells.Right, cells.Top + 1, cells.Right + ScrollBarThickness, cells.Bottom - 1});
    if (HScrollBar)
        HScrollBar->MoveWindow(
            {cells.Left + 1, cells.Bottom, cells.Right - 1, cells.Bottom + ScrollBarThickness});
}

bool TGrid::NeedHScroll() const {
    return HScrollBar && (!HasGridStyle(GS_AUTOHSCROLL) || TotalWidth > CellAreaWidth);
}

bool TGrid::NeedVScroll() const {
    return VScrollBar &&
           (!HasGridStyle(GS_AUTOVSCROLL) || !IsBounded() || CellAreaHeight / RowPitch < Options.MaxRows);
}

// An unbounded grid leaves room below its last row, into which it can grow.
void TGrid::SetVScrollRange() {
    if (VScrollBar)
        VScrollBar->SetRange(0, IsBounded() ? RowCount - 1 : RowCount + RowCount / 9 + 1);
}

void TGrid::SetHScrollRange() {
    if (!HScrollBar)
        return;
    HScrollBar->SetRange(0, TotalWidth - CellAreaWidth);
    HScrollBar->SetPageMagnitude(CellAreaWidth);
}

void TGrid::ScrollHorz(int dx) {
    const int target = std::clamp(HScrollPos + dx, 0, std::max(TotalWidth - CellAreaWidth, 0));
    const int delta = target - std::exchange(HScrollPos, target);
    if (delta == 0)
        return;
    PlaceColumns();
    CellArea->ScrollWindow(-delta, 0, CellArea->GetClientRect());
    TitleBar->Invalidate();
    if (HScrollBar)
        HScrollBar->SetPosition(target);
}

int TGrid::VScrollWidth() const {
    return VScrollBar && VScrollBar->IsVisible() ? ScrollBarThickness : 0;
}

int TGrid::HScrollHeight() const {
    return HScrollBar && HScrollBar->IsVisible() ? ScrollBarThickness : 0;
}

int TGrid::GetFullWidth() const {
    return RowHeaderWidth + CellAreaWidth + VScrollWidth();
}

int TGrid::GetFullHeight() const {
    return TitleHeight + CellAreaHeight + HScrollHeight();
}

void TGrid::ShrinkToColumns() {
    TRect place = GetRect();
    place.Right -= std::max(CellAreaWidth - TotalWidth, 0);
    MoveWindow(place);
}

TRect TGrid::CellAreaRect() const {
    return TRect::At(RowHeaderWidth, TitleHeight, CellAreaWidth + 1, CellAreaHeight + 1);
}

TRect TGrid::BandRect(int row) const {
    return TRect::At(0, (row - TopRow) * RowPitch, CellAreaWidth, RowPitch);
}

TRect TGrid::CellRect(int row, const Column& column) const {
    return TRect::At(column.X, BandRect(row).Top, column.Width - 1, RowPitch - 1);
}

TGrid::Band TGrid::RowAtY(int y) const {
    if (y < 0 || y >= VisibleRows * RowPitch)
        return {0, VisibleRows * RowPitch};
    return {TopRow + y / RowPitch, y - y % RowPitch};
}
