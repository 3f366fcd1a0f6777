/*
 * Prepares the cell, then draws the figure one unit inside its edges.
 */
#include "report/FigureCells.h"

void FigureCells::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    PrepareCell(dc, cell, CtlColor());
    dc.DrawText(ValueAs<std::string>(value), cell.Inflated(-1, -1), {.Align = align, .VCenter = true});
}
