// The frame with its corners, and the cells. The cost is that of the visible cells.
#include "grid/GridKit.h"
#include "grid/TGColors.h"
#include "grid/TGDialog.h"
#include "grid/TGridParts.h"

void TGrid::Paint(TDC& dc, const TRect& dirty) {
    const auto* dialog = dynamic_cast<const TGDialog*>(GetParent());
    dc.FillRect(dirty, dialog ? dialog->GetBkBrush() : TBrush{FaceColor});

    const TRect cells = CellAreaRect();
    const TRect frame{0, 0, cells.Right + (VScrollWidth() ? VScrollWidth() + 1 : 0),
                      cells.Bottom + (HScrollHeight() ? HScrollHeight() + 1 : 0)};
    // Two strips across and two down meet in up to four corners. Each strip overlaps the cell
    // area's edge by one pixel, so a side without a header or scroll bar is 1 wide and its corners
    // are skipped. A scroll bar of 16 gives a strip of 18.
    for (const auto& [left, right] : {std::pair{0, cells.Left + 1}, {cells.Right - 1, frame.Right}})
        for (const auto& [top, bottom] : {std::pair{0, cells.Top + 1}, {cells.Bottom - 1, frame.Bottom}})
            if (const TRect corner{left, top, right, bottom}; corner.Width() > 1 && corner.Height() > 1) {
                dc.FrameRect(corner, GetColor(TGridColor::Frame));
                Draw3DBox(dc, corner.Inflated(-1, -1));
            }
    dc.FrameRect(frame, GetColor(TGridColor::Frame));
}

void TGrid::Draw3DBox(TDC& dc, const TRect& box) const {
    dc.FillRect(box, GetColor(TGridColor::Face));
    Draw3dFrame(dc, box, 1, GetColor(TGridColor::Light), GetColor(TGridColor::Dark));
}

// An unbounded grid grows into its empty bands as they are painted, as far as the derived grid allows.
void TGrid::PaintCells(TDC& dc, const TRect& dirty) {
    dc.FillRect(dirty, CellBkColor);
    if (!Realized || Columns.empty())
        return;
    for (int row = TopRow; IsRowVisible(row); ++row) {
        // RowCount is read anew for each row because GrowTo may raise it during the loop. GrowTo
        // may also change its argument, so it gets a copy. With a MaxRows of 0 or more the loop
        // ends at the last row without asking.
        if (int wanted = row; row >= RowCount && (Options.MaxRows >= 0 || !GrowTo(wanted)))
            break;
        PaintRow(dc, row, dirty);
    }
    PaintGridLines(dc);
}

void TGrid::PaintRow(TDC& dc, int row, const TRect& dirty) {
    for (const Column* column : ShownColumns()) {
        const TRect cell = CellRect(row, *column);
        // A blank cell shows the background that PaintCells has already filled in.
        if (!cell.Touches(dirty) || GetCellState(row, column->Id()) == CellState::Blank)
            continue;
        dc.SelectFont(column->Font());
        column->Editor.PaintCell(dc, cell, GetCellData(row, column->Id()), column->Alignment);
    }
}

void TGrid::PaintGridLines(TDC& dc) const {
    dc.SelectPen({LineColor});
    // The line takes the last pixel of each row: with a pitch of 20 it lies at 19, 39 and so on.
    for (int y = RowPitch - 1; y < CellAreaHeight; y += RowPitch)
        dc.Line({0, y}, {CellAreaWidth, y});
    for (const Column* column : ShownColumns()) {
        // Adding the scroll position turns a window coordinate into one within the full width.
        // With a TotalWidth of 500 and a scroll position of 120, the column that ends at 380 is
        // the outermost and gets the window frame's colour.
        dc.SelectPen({column->Right() + HScrollPos == TotalWidth ? SysColor::WindowFrame : LineColor});
        dc.Line({column->Right() - 1, 0}, {column->Right() - 1, CellAreaHeight});
    }
}

// The first source with an answer wins: the selection for buttons, then the grid's cell colours,
// then the editor's own. The editors stand on the current row, so its state decides.
std::optional<TControlColors> TGrid::EditorCtlColor(TWindow& editor, TControlType type) {
    const Column* column = FindColumnByControl(&editor);
    if (!column)
        return std::nullopt;
    if (column->Editor.Type() == ControlType::Button && IsRowSelected(CurrentRow()))
        return TControlColors{SelTextColor, SelBkColor};
    if (const auto colors = GetCellColors(CurrentRow(), column->Id(), true))
        return colors;
    if (const auto* own = dynamic_cast<const TGColors*>(&editor))
        return own->CtlColor();
    // A button keeps the colours it was last given, so it is always given some.
    return type == TControlType::Button ? std::optional(TControlColors{SysColor::BtnText, SysColor::BtnFace})
                                        : std::nullopt;
}

void TGrid::RedrawCell(int row, int id) {
    if (!Realized || !IsRowVisible(row))
        return;
    // The header is a separate window with its own coordinates, so it is invalidated apart from
    // the cell area. An id without a column ends at the lookup below.
    if (id == RowHeaderId && RowHeader)
        RowHeader->Invalidate(TRect::At(0, BandRect(row).Top, RowHeaderWidth, RowPitch));
    const Column* column = FindColumnById(id);
    if (!column)
        return;
    // On the current row an editor may cover the cell, so it must take the new value too;
    // repainting the cell beneath would not show it.
    if (row == CurrentRow())
        LoadEditor(*column);
    CellArea->Invalidate(CellRect(row, *column));
}

void TGrid::RedrawRow(int row) {
    if (!IsRowVisible(row))
        return;
    CellArea->Invalidate(BandRect(row));
    RedrawCell(row, RowHeaderId);
}

void TGrid::RedrawVisibleRows() {
    CellArea->Invalidate();
    if (RowHeader)
        RowHeader->Invalidate();
}
