// What the tip bars share: their tooltip, and the knowledge that a hint comes from the mouse.
//
// A hint travels from a bar through the frame to the status bar, just like a menu's. Only while
// TipFromMouse is on does the status bar pass it on to the tooltip.
#pragma once

#include "platform/gadgets/TGadgetWindow.h"
#include "tooltip/TToolTip.h"

class TTipOwner {
public:
    TToolTip& GetTip() const { return Tip; }

protected:
    // Without a tooltip it takes the current one, or else makes its own.
    explicit TTipOwner(TToolTip* tip);

    void HideTip() { Tip.SetTipText({}); }
    // The gadget window's own handling of a mouse move, with tips.
    void TrackMouse(TGadgetWindow& bar, const TMouseEvent& event);

    static inline bool TipFromMouse = false;

private:
    std::unique_ptr<TToolTip> OwnTip;
    TToolTip& Tip;
};
