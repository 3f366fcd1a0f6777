/*
 * Runs a popup window that shows a tip after a delay and hides it after a while. SetTipText hides
 * the window and starts the timer; EvTimer then calls ShowTip, which starts the same timer again,
 * and the next tick clears the text. CurrentTip is the tooltip that SetTipFont and SetTipStyle act
 * on.
 */
#include "tooltip/TToolTip.h"

#include "platform/system/Text.h"
#include "platform/window/Desktop.h"

namespace {

constexpr int TimerId = 1000;
constexpr int FirstDelay = 600;
constexpr int FollowUpDelay = 150;
constexpr int ShownTime = 5000;

constexpr TSize Padding{5, 4};
constexpr TPoint FromPointer{-2, 22};
constexpr int ScreenMargin = 2;
constexpr int ShadowRoom = 4;
constexpr int LongestPaintedText = 49;
constexpr TColor PaleYellow{255, 255, 128};

} // namespace

TToolTip::TToolTip(TTipStyle style, const TFont& font)
    : TWindow(nullptr, NoId, {}, Style::Popup | Style::Hidden), TipStyle(style) {
    SetFont(font);
    CurrentTip = this;
    SetKeyboardHook(TipKeyboardHook);
    TWindow::Create();
}

TToolTip::~TToolTip() {
    // If a newer tooltip has taken over, the hook and CurrentTip are now its own and must stay.
    if (CurrentTip != this)
        return;
    SetKeyboardHook(nullptr);
    CurrentTip = nullptr;
}

void TToolTip::SetTipFont(const TFont& font) {
    if (CurrentTip)
        CurrentTip->SetFont(font);
}

void TToolTip::SetTipStyle(TTipStyle style) {
    if (CurrentTip)
        CurrentTip->TipStyle = style;
}

// A text that comes in the tick in which the last one went is a move from one button to the next.
void TToolTip::SetTipText(const std::string& text) {
    Title = text;
    Show(false);
    if (text.empty() || !TipEnabled) {
        // This also stops a tip that is still waiting to appear.
        KillTimer(TimerId);
        LastHideTick = GetTickCount();
        return;
    }
    const TDC dc(*this);
    TipSize = {dc.GetTextWidth(text) + Padding.Width, dc.GetTextMetrics().tmHeight + Padding.Height};
    // The exchange leaves 0 behind, so one hiding shortens the wait once at most, to 150 instead
    // of 600.
    SetTimer(TimerId, std::exchange(LastHideTick, 0) == GetTickCount() ? FollowUpDelay : FirstDelay);
}

void TToolTip::EvTimer(int) {
    // One timer serves both waits, and visibility tells which of them has ended.
    if (IsVisible())
        SetTipText({});
    else
        ShowTip();
}

void TToolTip::ShowTip() {
    MoveWindow(PlaceFor(GetCursorPos()));
    Show();
    SetTimer(TimerId, ShownTime);
}

TRect TToolTip::PlaceFor(TPoint pointer) const {
    const TRect screen = ScreenRect();
    TRect place = TRect::At(pointer + FromPointer, TipSize);
    if (HasTipStyle(TipStyles::Rounded))
        place = place.Inflated(1, 1);
    if (place.Left < screen.Left)
        place = place.Offset(screen.Left + ScreenMargin - place.Left, 0);
    else if (place.Right > screen.Right)
        place = place.Offset(screen.Right - ScreenMargin - place.Right, 0);
    // Near the bottom the tip jumps above the pointer. With the pointer at 1070, the screen ending
    // at 1080 and a tip 20 high, it would span 1092 to 1112; moved up by 44 it spans 1048 to 1068.
    if (place.Bottom > screen.Bottom)
        place = place.Offset(0, -2 * FromPointer.Y);
    // The shadow's room is added last and takes no part in the screen checks above.
    const int shadow = HasTipStyle(TipStyles::Shadow) ? ShadowRoom : 0;
    return {place.Left, place.Top, place.Right + shadow, place.Bottom + shadow};
}

void TToolTip::Paint(TDC& dc, const TRect&) {
    const auto corner = [this](const TRect& shape) {
        return HasTipStyle(TipStyles::Rounded) ? shape.Height() / 2 : 0;
    };
    TRect body = GetClientRect();
    if (HasTipStyle(TipStyles::Shadow)) {
        const TRect shadow{ShadowRoom / 2, ShadowRoom / 2, body.Right, body.Bottom};
        dc.RoundRect(shadow, corner(shadow), {Color::Gray, TBrush::Pattern::Checkerboard}, std::nullopt);
        // PlaceFor widened the window by this room, so the body gives it back to the shadow.
        body = {0, 0, body.Right - ShadowRoom, body.Bottom - ShadowRoom};
    }
    dc.RoundRect(body, corner(body), {PaleYellow}, SysColor::WindowFrame);
    dc.SelectFont(GetFont());
    dc.SetTextColor(Color::Black);
    dc.DrawText(LeftChars(Title, LongestPaintedText), body, {.Align = TAlign::Center, .VCenter = true});
}
