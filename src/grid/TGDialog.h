// A dialog with one background colour, which its plain texts share. Grid-kit controls keep their own.
#pragma once

#include "platform/window/TDialog.h"

class TGDialog : public TDialog {
public:
    TGDialog(TWindow* parent, int templateId);
    TGDialog(TWindow* parent, int templateId, TColor color) : TDialog(parent, templateId), BkColor(color) {}

    virtual TControlColors CtlColor() const { return {std::nullopt, BkColor}; }
    virtual void SetBkColor(TColor color);
    virtual TColor GetBkColor() const { return BkColor; }
    virtual TBrush GetBkBrush() const { return {BkColor}; }

    std::optional<TControlColors> EvCtlColor(TWindow& child, TControlType type) override;

private:
    TColor BkColor;
};
