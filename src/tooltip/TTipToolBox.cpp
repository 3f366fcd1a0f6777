/*
 * Keeps the box that holds floating gadgets at the size they need, and docks them again on a
 * double click.
 */
#include "tooltip/TTipToolBox.h"

#include "tooltip/TTipControlBar.h"

namespace {
constexpr int FontPoints = 10;
constexpr int Margin = 2;
} // namespace

TTipToolBox::TTipToolBox(TTipControlBar& ownerBar)
    : TBasicTipControlBar(&ownerBar.GetTip(), nullptr, TTileDirection::Horizontal,
                          GadgetWindowFont(FontPoints)),
      OwnerBar(ownerBar) {
    Margins = {Margin, Margin, Margin, Margin};
}

TRect TTipToolBox::GetInnerRect() {
    // A desired size of 100 by 30 gives the area from 2, 2 to 98, 28.
    return TRect::At({}, GetDesiredSize()).Inflated(-Margin, -Margin);
}

void TTipToolBox::LayoutSession() {
    // The window takes its new size before the base class lays out the gadgets in it.
    MoveWindow(TRect::At({}, GetDesiredSize()));
    TBasicTipControlBar::LayoutSession();
}

void TTipToolBox::EvLButtonDblClk(const TMouseEvent&) {
    OwnerBar.SetFloating(false);
}
