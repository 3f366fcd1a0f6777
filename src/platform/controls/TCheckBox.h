// A check box. The user toggles it; only the program can make it indeterminate.
#pragma once

#include "platform/controls/TControl.h"

// The check state lives in the Qt widget alone, so reading or setting it needs a created widget.
// The title is kept in Title as well.
class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int id, const std::string& title, const TRect& place);
    TCheckBox(TDialog& dialog, int id) : TControl(dialog, id) {}

    TCheckState GetCheck() const;
    void SetCheck(TCheckState state);
    void Toggle();

    void SetText(const std::string& text) override;
    // A value of any other type, an empty one included, unchecks the box.
    void TransferIn(const TValue& value) override { SetCheck(ValueAs<TCheckState>(value)); }
    TValue TransferOut() override { return GetCheck(); }
    TControlType GetControlType() const override { return TControlType::Button; }
    bool TakesFocusOnClick() const override { return true; }

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
};
