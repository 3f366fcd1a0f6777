#include "grid/TGStatic.h"

// A text of one line is level with those of the other columns.
void TGStatic::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    PrepareCell(dc, cell, CtlColor());

    const auto text = ValueAs<std::string>(value);
    const TRect inside = cell.Inflated(-2, -1);
    const bool wraps =
        !HasStyle(Style::AlignCenter | Style::AlignRight) && dc.GetTextWidth(text) > inside.Width();
    dc.DrawText(text, inside, {.Align = align, .VCenter = !wraps, .WordBreak = wraps});
}
