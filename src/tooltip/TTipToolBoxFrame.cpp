/*
 * Shows the palette where it was last hidden and turns its closing into docking.
 */
#include "tooltip/TTipToolBoxFrame.h"

#include "tooltip/TTipControlBar.h"

TTipToolBoxFrame::TTipToolBoxFrame(TTipControlBar& ownerBar, TTipToolBox& toolBox)
    : TFloatingFrame(nullptr, {}, toolBox), OwnerBar(ownerBar) {}

void TTipToolBoxFrame::ShowAtLastPlace() {
    MoveTo(FloatPlace);
    ShrinkToClient();
    Show();
}

void TTipToolBoxFrame::HideKeepingPlace() {
    FloatPlace = GetRect().TopLeft();
    Show(false);
}

void TTipToolBoxFrame::EvClose() {
    // Asked on each close, since SetTipStyle can change the style later.
    if (OwnerBar.GetTip().HasTipStyle(TipStyles::ToolBox))
        OwnerBar.SetFloating(false);
    else
        TFloatingFrame::EvClose();
}
