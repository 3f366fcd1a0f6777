// The colours of a grid-kit control. Its grid or its dialog asks for them when the control shows.
#pragma once

#include "platform/window/TWindow.h"

class TGColors {
public:
    TControlColors CtlColor() const { return {TextColor, BkColor}; }
    void SetColors(TColor text, TColor background) { SetColors(text, background, background); }
    void SetColors(TColor text, TColor background, TColor inactiveBackground);
    TColor GetTextColor() const { return TextColor; }
    TColor GetBkColor() const { return BkColor; }
    TBrush GetBkBrush() const { return {BkColor}; }

protected:
    // A field is typed or chosen in; the others lie flat on their background.
    enum class Kind { Field, Flat };

    explicit TGColors(Kind kind) { InitColors(kind); }
    virtual ~TGColors() = default;

    void InitColors(Kind kind);
    TControlColors InactiveColors() const { return {TextColor, InactiveBkColor}; }

private:
    TColor TextColor;
    TColor BkColor;
    TColor InactiveBkColor;
};
