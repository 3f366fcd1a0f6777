// The painter of a column of figures that are never edited, in a grid where another column's figures
// are. Each figure lies in the middle of its cell's height, on the line of the edited ones beside it.
#pragma once

#include "grid/TGStatic.h"

class FigureCells : public TGStatic {
public:
    using TGStatic::TGStatic;

    void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) override;
};
