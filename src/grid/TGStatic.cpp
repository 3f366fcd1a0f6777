#include "grid/TGStatic.h"

// From the top, as a static text lies in its window. Only a left-aligned static wraps its lines.
void TGStatic::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    PrepareCell(dc, cell, CtlColor());
    dc.DrawText(ValueAs<std::string>(value), cell.Inflated(-1, -1),
                {.Align = align, .WordBreak = !HasStyle(Style::AlignCenter | Style::AlignRight)});
}
