#include "grid/TGButton.h"

#include "grid/GridKit.h"

void TGButton::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign) {
    constexpr int bevelDepth = 2;
    const int row = RowOf(cell);
    const CellState state = StateOf(row);
    if (state == CellState::Blank)
        return;
    const TControlColors colors = CellColors(row, {SysColor::BtnText, SysColor::BtnFace});
    dc.FillRect(cell, colors.Background);
    dc.SetTextColor(*colors.Text);
    dc.DrawText(ValueAs<std::string>(value), cell, {.Align = TAlign::Center, .VCenter = true});
    if (state != CellState::Normal)
        return;
    dc.FrameRect(cell, *colors.Text);
    Draw3dFrame(dc, cell.Inflated(-1, -1), bevelDepth, SysColor::BtnHighlight, SysColor::BtnShadow);
}
