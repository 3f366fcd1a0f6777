/*
 * Sets up the look that the grid controls share and draws their raised edges; HasThreeDLook relies
 * on InitGridKit having set NewShellLook first.
 */
#include "grid/GridKit.h"

#include "intldate/Language.h"
#include "platform/system/Host.h"
#include "platform/window/TApplication.h"

void InitGridKit() {
    GetLanguage().ReadIntl();
    NewShellLook = HostTraits().MajorVersion >= NewShell.MajorVersion &&
                   HostTraits().MinorVersion >= NewShell.MinorVersion;
}

bool HasThreeDLook() {
    return NewShellLook || TApplication::Get().Ctl3dEnabled();
}

void Draw3dFrame(TDC& dc, const TRect& rect, int rings, TColor light, TColor dark) {
    // A TRect's right and bottom lie one past its last pixel.
    Draw3dFrame(dc, rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1, rings, light, dark);
}

void Draw3dFrame(TDC& dc, int x, int y, int x2, int y2, int rings, TColor light, TColor dark) {
    // Two rings on corners 0 and 9 draw 0 to 9, then 1 to 8.
    for (; rings > 0; --rings, ++x, ++y, --x2, --y2) {
        dc.SelectPen({light});
        dc.Polyline({{x2, y}, {x, y}, {x, y2}});
        dc.SelectPen({dark});
        dc.Polyline({{x, y2}, {x2, y2}, {x2, y}});
    }
}
