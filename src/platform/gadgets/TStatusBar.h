// A message, which a hint hides for as long as it lasts, and the keyboard's mode indicators.
#pragma once

#include "platform/gadgets/TGadgetWindow.h"
#include "platform/window/Desktop.h"

enum class TModeIndicator { CapsLock, NumLock, ScrollLock, Overtype };

class TStatusBar : public TGadgetWindow {
public:
    TStatusBar(TWindow* parent, const std::vector<TModeIndicator>& indicators, const TFont& font);

    virtual void SetHintText(const std::optional<std::string>& hint);
    void SetText(const std::string& text) override;
    // What the bar shows now.
    std::string GetText() const override { return MessageGadget.GetText(); }

    void IdleAction() override;

private:
    TTextGadget& MessageGadget;
    std::vector<std::pair<TModeIndicator, TTextGadget*>> Indicators;
    std::optional<std::string> Hint;
};
