// A push button. A click sends its id to its parent as a command.
#pragma once

#include "platform/controls/TControl.h"

class TButton : public TControl {
public:
    TButton(TWindow* parent, int id, const std::string& caption, const TRect& place, bool isDefault = false);
    TButton(TDialog& dialog, int id) : TControl(dialog, id) {}

    void SetText(const std::string& text) override;
    TControlType GetControlType() const override { return TControlType::Button; }
    bool TakesFocusOnClick() const override { return true; }

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
};
