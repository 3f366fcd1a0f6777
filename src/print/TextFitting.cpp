/*
 * Fits text into a given width by three means: cutting it at a character, wrapping it at blanks,
 * or making its font smaller. The cutting and wrapping functions measure in the font that is
 * already selected, so the caller must select it first. The shrinking ones select fonts themselves
 * and leave the last one selected, which is the font they return.
 */
#include "print/TextFitting.h"

#include "platform/system/Text.h"

namespace {

int FittingCount(const TDC& dc, std::string_view text, int limit) {
    int count = CharCount(text);
    while (count > 0 && dc.GetTextWidth(LeftChars(text, count)) > limit)
        --count;
    return count;
}

} // namespace

int FitTextLength(const TDC& dc, std::string_view text, int limit) {
    const int count = FittingCount(dc, text, limit);
    return count > 0 ? count : CharCount(text);
}

std::string_view FittingPart(const TDC& dc, std::string_view text, int limit) {
    return LeftChars(text, FittingCount(dc, text, limit));
}

std::vector<std::string> WrapTextLines(const TDC& dc, int maxLines, int width, std::string text) {
    std::erase(text, '\r');
    const auto paragraphs = Split(text, '\n');
    std::vector<std::string> lines(paragraphs.begin(), paragraphs.end());
    lines.resize(maxLines);

    for (int index = 0; index + 1 < maxLines; ++index) {
        const std::string line = lines[index];
        // The last character may stand in the margin.
        const std::string_view counted = LeftChars(line, CharCount(line) - 1);
        const std::string_view fitting = LeftChars(counted, FittingCount(dc, counted, width));
        // The blank may stand just behind the fitting part: where "one two" fits of "one two
        // three", the break is at 7. A line without a usable blank stays whole.
        const std::size_t blank = line.rfind(' ', fitting.size());
        if (fitting == counted || blank == std::string::npos || blank == 0)
            continue;
        lines[index].resize(blank);
        lines.insert(lines.begin() + index + 1, line.substr(blank + 1));
        // The rest of the line became a new one, to be checked next, so the last line drops out to
        // keep the count.
        lines.pop_back();
    }
    return lines;
}

// A text does not shrink quite in step with its font, whose sizes are whole units, so it may take more
// than one step.
TFont FontToFit(TDC& dc, TFont font, std::string_view text, int limit) {
    const int sign = font.Height < 0 ? -1 : 1;
    dc.SelectFont(font);
    for (int width = dc.GetTextWidth(text); width > limit && std::abs(font.Height) > 1;
         width = dc.GetTextWidth(text)) {
        const int size = std::abs(font.Height);
        // Height 100 at width 250 for a limit of 200 gives 80. The upper bound makes every step
        // smaller, so the loop ends.
        font.Height = sign * std::clamp(MulDiv(size, std::max(limit, 0), width), 1, size - 1);
        dc.SelectFont(font);
    }
    return font;
}

TFittedText FitBeforeFigures(TDC& dc, const TFont& font, std::string_view text, std::string_view figures,
                             int limit) {
    dc.SelectFont(font);
    const std::string_view alone = Trim(figures, " ");
    if (const int room = limit - dc.GetTextWidth(figures); room >= 0) {
        // The figures bring their own blank.
        std::string_view part = FittingPart(dc, text, room);
        part = part.substr(0, part.find_last_not_of(' ') + 1);
        // Without any text before them, the figures lose their leading blank.
        return {std::string(part) + std::string(part.empty() ? alone : figures), font};
    }
    return {std::string(alone), FontToFit(dc, font, alone, limit)};
}
