/*
 * Moves a bar's gadgets between the docked bar and a floating palette. The constructor makes the
 * palette only for the ToolBox style, SetupWindow gives it a parent and a window, and SetFloating
 * then switches between the two.
 */
#include "tooltip/TTipControlBar.h"

#include "platform/frames/TDecoratedMDIFrame.h"

TTipControlBar::TTipControlBar(TToolTip* tip, TWindow* parent, TTileDirection direction, const TFont& font)
    : TBasicTipControlBar(tip, parent, direction, font) {
    if (GetTip().HasTipStyle(TipStyles::ToolBox))
        CreateToolBox();
}

void TTipControlBar::CreateToolBox() {
    // The frame is built around the box, so the box must come first.
    ToolBox = std::make_unique<TTipToolBox>(*this);
    ToolBoxFrame = std::make_unique<TTipToolBoxFrame>(*this, *ToolBox);
}

void TTipControlBar::SetupWindow() {
    TBasicTipControlBar::SetupWindow();
    if (!ToolBoxFrame)
        return;
    ToolBoxFrame->SetParent(GetParent());
    ToolBoxFrame->Create();
}

// The second press of a double click is no press of a button, so its command runs only once.
void TTipControlBar::EvLButtonDblClk(const TMouseEvent&) {
    SetFloating(true);
}

void TTipControlBar::SetFloating(bool floating) {
    auto* frame = dynamic_cast<TDecoratedMDIFrame*>(GetParent());
    // Floating is exchanged only if palette and frame exist; asking for the state already held
    // changes nothing.
    if (!ToolBoxFrame || !frame || std::exchange(Floating, floating) == floating)
        return;
    if (floating) {
        MoveGadgets(*this, *ToolBox);
        frame->Remove(*this);
        ToolBoxFrame->ShowAtLastPlace();
    } else {
        ToolBoxFrame->HideKeepingPlace();
        MoveGadgets(*ToolBox, *this);
        frame->Insert(*this, TDecoratedMDIFrame::Location::Top);
    }
    frame->Layout();
}
