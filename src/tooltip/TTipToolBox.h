// Carries a control bar's gadgets while they float, and is just as large as they need.
#pragma once

#include "tooltip/TBasicTipControlBar.h"

class TTipControlBar;

class TTipToolBox : public TBasicTipControlBar {
public:
    explicit TTipToolBox(TTipControlBar& ownerBar);

    TRect GetInnerRect() override;
    void LayoutSession() override;
    void EvLButtonDblClk(const TMouseEvent& event) override;

private:
    TTipControlBar& OwnerBar;
};
