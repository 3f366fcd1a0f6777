// A control bar whose buttons give their hint, and then their tip, as soon as the mouse enters them.
#pragma once

#include "tooltip/TTipOwner.h"

class TBasicTipControlBar : public TControlBar, public TTipOwner {
public:
    TBasicTipControlBar(TToolTip* tip, TWindow* parent, TTileDirection direction, const TFont& font);
    TBasicTipControlBar(TWindow* parent, TTileDirection direction, const TFont& font)
        : TBasicTipControlBar(nullptr, parent, direction, font) {}

    // Gives the bar a dotted background.
    void SetHatched();

    void EvEraseBkgnd(TDC& dc) override;
    void EvMouseMove(const TMouseEvent& event) override;
    void EvLButtonDown(const TMouseEvent& event) override;
    void EvParentNotify(TMouseMsg message) override;
    void EvSetCursor(TWindow& under, TPoint point) override;
    std::optional<TControlColors> EvCtlColor(TWindow& child, TControlType type) override;

protected:
    static std::vector<std::unique_ptr<TGadget>> RemoveGadgets(TGadgetWindow& window);
    static void MoveGadgets(TGadgetWindow& source, TGadgetWindow& destination);

private:
    bool Hatched = false;
};
