/*
 * Splits each hint at its first line break, shows the first part in the bar and sends the rest to
 * the tooltip.
 */
#include "tooltip/TTipStatusBar.h"

#include "platform/system/Text.h"

namespace {
constexpr int LongestHint = 117;
constexpr TMargins TextModeMargins{6, 2, 6, 2};
} // namespace

void TTipStatusBar::SetTextMode() {
    TextMode = true;
    Margins = TextModeMargins;
    LayoutSession();
}

void TTipStatusBar::SetHintText(const std::optional<std::string>& hint) {
    // Cut before the split, so 117 limits both parts together.
    const std::string whole(LeftChars(hint.value_or(""), LongestHint));
    const std::size_t lineBreak = whole.find('\n');
    const std::string sentence = whole.substr(0, lineBreak);
    // A missing hint clears the tip whatever its source, while a menu's hint leaves it alone. From
    // the mouse, "New\nCreate a report" gives the tip "Create a report".
    if (!hint || TipFromMouse)
        GetTip().SetTipText(lineBreak == std::string::npos ? "" : whole.substr(lineBreak + 1));
    if (TextMode)
        SetText(sentence);
    else
        TStatusBar::SetHintText(hint ? std::optional(sentence) : std::nullopt);
}

void TTipStatusBar::EvMouseMove(const TMouseEvent& event) {
    if (TextMode)
        TrackMouse(*this, event);
    else
        TStatusBar::EvMouseMove(event);
}

void TTipStatusBar::EvLButtonDown(const TMouseEvent& event) {
    if (TextMode)
        HideTip();
    TStatusBar::EvLButtonDown(event);
}
