// A status bar that splits each hint: the line before its line break is shown here, and the rest is the
// tooltip's. In text mode a hint replaces the bar's message instead of hiding it for a while.
#pragma once

#include "platform/gadgets/TStatusBar.h"
#include "tooltip/TTipOwner.h"

class TTipStatusBar : public TStatusBar, public TTipOwner {
public:
    TTipStatusBar(TToolTip* tip, TWindow* parent, const std::vector<TModeIndicator>& indicators,
                  const TFont& font)
        : TStatusBar(parent, indicators, font), TTipOwner(tip) {}
    TTipStatusBar(TWindow* parent, const std::vector<TModeIndicator>& indicators, const TFont& font)
        : TTipStatusBar(nullptr, parent, indicators, font) {}

    void SetTextMode();

    void SetHintText(const std::optional<std::string>& hint) override;
    void EvMouseMove(const TMouseEvent& event) override;
    void EvLButtonDown(const TMouseEvent& event) override;

private:
    bool TextMode = false;
};
