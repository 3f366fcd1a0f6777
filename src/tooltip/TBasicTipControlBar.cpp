/*
 * Gives a control bar its tips by passing mouse moves through TrackMouse, and hides them on a
 * press. It also paints the dotted background and moves gadgets from one bar to another, which
 * docking and floating rely on.
 */
#include "tooltip/TBasicTipControlBar.h"

#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

TBasicTipControlBar::TBasicTipControlBar(TToolTip* tip, TWindow* parent, TTileDirection direction,
                                         const TFont& font)
    : TControlBar(parent, direction, font), TTipOwner(tip) {
    HintMode = THintMode::EnterHints;
}

void TBasicTipControlBar::SetHatched() {
    Hatched = true;
    Invalidate();
}

void TBasicTipControlBar::EvEraseBkgnd(TDC& dc) {
    if (!Hatched) {
        TControlBar::EvEraseBkgnd(dc);
        return;
    }
    const TRect bar = GetClientRect();
    // Gadgets with Clip set are cut out of this area, so the fills below leave their pixels alone.
    TDC::Clip clip(dc, bar);
    for (const auto& gadget : GetGadgets())
        if (gadget->Clip)
            clip.Exclude(gadget->GetBounds());
    dc.FillRect(bar, Color::Gray);
    // Trimmed by one row at top and bottom: in a bar 30 high the pattern covers rows 1 to 28, row
    // 29 stays gray and row 0 turns white next.
    dc.FillRect(bar.Inflated(0, -1), {Color::LightGray, TBrush::Pattern::Checkerboard});
    dc.FillRect({0, 0, bar.Right, 1}, Color::White);
}

void TBasicTipControlBar::EvMouseMove(const TMouseEvent& event) {
    constexpr TPoint whereverThePointerIs{-1, -1};
    // A point of -1, -1 carries no position, so the pointer is looked up and converted to client
    // coordinates.
    TrackMouse(*this, event.Point == whereverThePointerIs ? event.At(ScreenToClient(GetCursorPos())) : event);
}

void TBasicTipControlBar::EvLButtonDown(const TMouseEvent& event) {
    HideTip();
    TControlBar::EvLButtonDown(event);
}

void TBasicTipControlBar::EvParentNotify(TMouseMsg message) {
    if (message == TMouseMsg::LButtonDown)
        HideTip();
}

// A control in a gadget keeps its mouse moves to itself.
void TBasicTipControlBar::EvSetCursor(TWindow& under, TPoint point) {
    if (&under != this)
        EvMouseMove({.Point = point});
}

std::optional<TControlColors> TBasicTipControlBar::EvCtlColor(TWindow&, TControlType type) {
    return TApplication::Get().Ctl3dCtlColor(type);
}

std::vector<std::unique_ptr<TGadget>> TBasicTipControlBar::RemoveGadgets(TGadgetWindow& window) {
    std::vector<std::unique_ptr<TGadget>> removed;
    // Remove hands over ownership and shortens the list, so the front is read afresh each time;
    // the order is kept.
    while (!window.GetGadgets().empty())
        removed.push_back(window.Remove(*window.GetGadgets().front()));
    return removed;
}

void TBasicTipControlBar::MoveGadgets(TGadgetWindow& source, TGadgetWindow& destination) {
    // The result is dropped, which destroys the gadgets the destination still had.
    RemoveGadgets(destination);
    for (auto& gadget : RemoveGadgets(source))
        destination.Insert(std::move(gadget));
    // Layout waits until all gadgets are in, because a TTipToolBox also resizes itself in this
    // call.
    destination.LayoutSession();
    source.LayoutSession();
}
