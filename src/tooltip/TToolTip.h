// A small window that shows one line near the pointer: after a delay, for a few seconds, and only until
// a key is pressed. It knows nothing of commands. There is one at a time.
#pragma once

#include "platform/window/TWindow.h"

struct TToolTipFont : TFont {
    static constexpr int Pixels = 9;

    TToolTipFont() : TFont{.Height = -Pixels} {}
};

using TTipStyle = unsigned;

namespace TipStyles {
constexpr TTipStyle Plain = 0;
constexpr TTipStyle Rounded = 0x0001;
constexpr TTipStyle Shadow = 0x0002;
// A tip control bar that is made with this tooltip can float.
constexpr TTipStyle ToolBox = 0x0004;
} // namespace TipStyles

class TToolTip : public TWindow {
public:
    TToolTip(TTipStyle style, const TFont& font);
    ~TToolTip() override;

    // The tooltip that was made last
    static TToolTip* GetTip() { return CurrentTip; }
    static void SetTipFont(const TFont& font);
    static void SetTipStyle(TTipStyle style);

    // An empty text hides the tip.
    void SetTipText(const std::string& text);
    bool HasTipStyle(TTipStyle bits) const { return (TipStyle & bits) != 0; }
    // The window's place on the screen while the pointer is there.
    TRect PlaceFor(TPoint pointer) const;

    std::string GetClassName() const override { return "Vanta:Tooltip"; }
    void Paint(TDC& dc, const TRect& dirty) override;
    void EvTimer(int id) override;

    bool TipEnabled = true;

private:
    static void TipKeyboardHook() { CurrentTip->SetTipText({}); }
    void ShowTip();

    static inline TToolTip* CurrentTip = nullptr;

    TTipStyle TipStyle;
    TSize TipSize;
    std::uint32_t LastHideTick = 0;
};
