// What the program's three grids have in common: blue titles and labels.
#pragma once

#include "grid/TGrid.h"

class TXRGridBase : public TGrid {
public:
    using TGrid::TGrid;

    TColor GetColor(TGridColor use) const override {
        // Only the text colour is replaced here; other uses keep the base grid's colours.
        return use == TGridColor::Text ? Color::Blue : TGrid::GetColor(use);
    }

protected:
    static constexpr TGridStyle TitlesAndScrollBars = GS_TITLES | GS_CENTERTITLES | GS_VSCROLL |
                                                      GS_AUTOHSCROLL | GS_AUTOVSCROLL | GS_DISABLEHSCROLL |
                                                      GS_DISABLEVSCROLL;

    // One and a half lines, cut to a whole number: a line height of 15 gives 45 / 2 = 22.
    // Multiplying first matters, since 3 / 2 alone would be 1.
    static int EditHeight(const TTextMetrics& font) { return font.LineHeight() * 3 / 2; }
};
