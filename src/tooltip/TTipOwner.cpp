/*
 * Chooses the tooltip a bar uses and marks the hints that come from its mouse moves.
 */
#include "tooltip/TTipOwner.h"

// OwnTip must be set first: a new TToolTip makes itself the current one, which Tip then refers to.
TTipOwner::TTipOwner(TToolTip* tip)
    : OwnTip(tip || TToolTip::GetTip() ? nullptr
                                       : std::make_unique<TToolTip>(TipStyles::Plain, TToolTipFont())),
      Tip(tip ? *tip : *TToolTip::GetTip()) {}

void TTipOwner::TrackMouse(TGadgetWindow& bar, const TMouseEvent& event) {
    if (!bar.GadgetFromPoint(event.Point))
        HideTip();
    TipFromMouse = true;
    bar.TGadgetWindow::EvMouseMove(event);
    TipFromMouse = false;
}
