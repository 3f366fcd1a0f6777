/*
 * Paints a button's cell by its row's state: nothing when blank, an outlined and bevelled caption
 * when normal, otherwise the caption alone.
 */
#include "grid/TGButton.h"

#include "grid/GridKit.h"

void TGButton::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign) {
    constexpr int bevelDepth = 2;
    const CellState state = StateOf(RowOf(cell));
    if (state == CellState::Blank)
        return;
    const TControlColors colors = PrepareCell(dc, cell, {SysColor::BtnText, SysColor::BtnFace});
    dc.DrawText(ValueAs<std::string>(value), cell, {.Align = TAlign::Center, .VCenter = true});
    if (state != CellState::Normal)
        return;
    dc.FrameRect(cell, *colors.Text);
    // Starts one pixel in, so the bevel leaves the outline visible.
    Draw3dFrame(dc, cell.Inflated(-1, -1), bevelDepth, SysColor::BtnHighlight, SysColor::BtnShadow);
}
