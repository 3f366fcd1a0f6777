// A text that is only shown; in a dialog template also a grey frame or an icon.
#pragma once

#include "platform/controls/TControl.h"

class TStatic : public TControl {
public:
    TStatic(TWindow* parent, int id, const std::string& text, const TRect& place = {},
            TStyle style = Style::None);
    using TControl::TControl;

    void SetText(const std::string& text) override;
    std::string GetClassName() const override { return "Static"; }
    TControlType GetControlType() const override { return TControlType::Static; }
    void Paint(TDC& dc, const TRect& dirty) override;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;

private:
    bool IsPicture() const { return Template && Template->Kind != TControlKind::Label; }
};
