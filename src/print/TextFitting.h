// Making a text fit its room on paper, measured in the context's current font.
#pragma once

#include "platform/drawing/TDC.h"

#include <vector>

// How many leading characters fit. When not even the first does, all of them.
int FitTextLength(const TDC& dc, std::string_view text, int limit);
// The leading characters that fit, and none when not even the first does.
std::string_view FittingPart(const TDC& dc, std::string_view text, int limit);

// Exactly maxLines lines, broken at the text's own line ends and at blanks. The last is never wrapped,
// and what is pushed past it is lost.
std::vector<std::string> WrapTextLines(const TDC& dc, int maxLines, int width, std::string text);

// For a text that must not be cut: the font, made as much smaller as the text needs to fit.
TFont FontToFit(TDC& dc, TFont font, std::string_view text, int limit);

struct TFittedText {
    std::string Text;
    TFont Font;
};

// For a text followed by figures, such as a name with a rate and a quantity: the figures are never cut, so
// the text gives way to them, cut at a character. Where the figures alone do not fit, the text is left out
// and they are printed smaller, as far as they must.
TFittedText FitBeforeFigures(TDC& dc, const TFont& font, std::string_view text, std::string_view figures,
                             int limit);
