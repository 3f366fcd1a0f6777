/*
 * Chooses a control's colours by its kind and by whether the 3-D look is on.
 */
#include "grid/TGColors.h"

#include "grid/GridKit.h"

void TGColors::SetColors(TColor text, TColor background, TColor inactiveBackground) {
    TextColor = text;
    BkColor = background;
    InactiveBkColor = inactiveBackground;
}

void TGColors::InitColors(Kind kind) {
    // Only a field in the 3-D look gets a separate inactive background.
    if (!HasThreeDLook())
        SetColors(SysColor::WindowText, SysColor::Window);
    else if (kind == Kind::Field)
        SetColors(SysColor::WindowText, SysColor::Window, SysColor::BtnFace);
    else
        SetColors(SysColor::BtnText, SysColor::BtnFace);
}
