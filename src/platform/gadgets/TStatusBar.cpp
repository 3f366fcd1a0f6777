/*
 * Shows a message in the gadget that takes the spare width, and keyboard modes in gadgets to its
 * right that idle time refreshes.
 */
#include "platform/gadgets/TStatusBar.h"

namespace {

struct TMode {
    const char* Label;
    bool TKeyboardState::*IsOn;
};

const TMode& ModeOf(TModeIndicator indicator) {
    // Indexed by the enumerator's value, so the rows must keep the order of TModeIndicator.
    static constexpr TMode modes[] = {{"CAPS", &TKeyboardState::CapsLock},
                                      {"NUM", &TKeyboardState::NumLock},
                                      {"SCRL", &TKeyboardState::ScrollLock},
                                      {"OVR", &TKeyboardState::Overtype}};
    return modes[static_cast<int>(indicator)];
}

} // namespace

TStatusBar::TStatusBar(TWindow* parent, const std::vector<TModeIndicator>& indicators, const TFont& font)
    : TGadgetWindow(parent, TTileDirection::Horizontal, font),
      MessageGadget(Insert(std::make_unique<TTextGadget>())) {
    Margins = {2, 3, 2, 2};
    Spacing = 2;
    MessageGadget.WideAsPossible = true;
    for (const TModeIndicator indicator : indicators)
        Indicators.emplace_back(indicator, &Insert(std::make_unique<TTextGadget>(ModeOf(indicator).Label)));
}

void TStatusBar::SetHintText(const std::optional<std::string>& hint) {
    Hint = hint;
    // Only a missing hint brings the title back; an empty one blanks the message.
    MessageGadget.SetText(Hint.value_or(Title));
}

void TStatusBar::SetText(const std::string& text) {
    Title = text;
    MessageGadget.SetText(Hint.value_or(Title));
}

void TStatusBar::IdleAction() {
    for (const auto& [indicator, gadget] : Indicators)
        gadget->SetText(KeyboardState().*ModeOf(indicator).IsOn ? ModeOf(indicator).Label : "");
}
