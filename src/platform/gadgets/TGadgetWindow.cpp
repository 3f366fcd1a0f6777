/*
 * Lays gadgets out along one direction and routes the bar's mouse events to them. A move finds the
 * gadget under the point and tells the old one that the mouse left before the new one that it
 * entered. A press captures its gadget until the release, which goes to that gadget wherever the
 * mouse is by then. Inserting or removing a gadget does not lay the bar out again; LayoutSession
 * does that, on a change of size or when called.
 */
#include "platform/gadgets/TGadgetWindow.h"

#include <utility>

// A bar's font is measured by its line, not by its characters.
TFont GadgetWindowFont(int points) {
    // With 96 pixels and 72 points to the inch, 9 points give 12 + 1 = 13.
    return {.Height = MulDiv(ScreenPixelsPerInch, points, PointsPerInch) + 1};
}

TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, const TFont& font)
    : TWindow(parent), Direction(direction) {
    SetFont(font);
    SetBkgndColor(SysColor::BtnFace);
}

std::unique_ptr<TGadget> TGadgetWindow::Remove(TGadget& gadget) {
    // The gadget must belong to this bar. It hears that the mouse left while it still has its
    // window, which a button's MouseLeave uses.
    if (AtMouse == &gadget)
        MoveMouseTo(nullptr, {});
    if (Capture == &gadget)
        Capture = nullptr;
    const auto place = std::ranges::find(Gadgets, &gadget, &std::unique_ptr<TGadget>::get);
    std::unique_ptr<TGadget> removed = std::move(*place);
    Gadgets.erase(place);
    removed->SetWindow(nullptr);
    return removed;
}

TGadget* TGadgetWindow::GadgetFromPoint(TPoint point) const {
    for (const auto& gadget : Gadgets)
        if (gadget->GetBounds().Contains(point) && !dynamic_cast<const TSeparatorGadget*>(gadget.get()))
            return gadget.get();
    return nullptr;
}

TSize TGadgetWindow::GetDesiredSize() const {
    const bool horizontal = Direction == TTileDirection::Horizontal;
    // Starting one gap short leaves gaps only between gadgets: three of 30 with a spacing of 2
    // give -2 + 3 * 32 = 94. An empty bar must not start below zero.
    int along = Gadgets.empty() ? 0 : -Spacing;
    int across = 0;
    for (const auto& gadget : Gadgets) {
        const TSize size = gadget->GetDesiredSize();
        along += (horizontal ? size.Width : size.Height) + Spacing;
        across = std::max(across, horizontal ? size.Height : size.Width);
    }
    return {(horizontal ? along : across) + Margins.Left + Margins.Right,
            (horizontal ? across : along) + Margins.Top + Margins.Bottom};
}

TRect TGadgetWindow::GetInnerRect() {
    const TRect client = GetClientRect();
    return {Margins.Left, Margins.Top, client.Right - Margins.Right, client.Bottom - Margins.Bottom};
}

void TGadgetWindow::LayoutSession() {
    TRect rest = GetInnerRect();
    // Zero when the bar is too narrow. Each WideAsPossible gadget gets the whole of it, so a row
    // has room for one such gadget.
    const int spare = std::max(0, GetClientRect().Width() - GetDesiredSize().Width);
    for (const auto& gadget : Gadgets) {
        TSize size = gadget->GetDesiredSize();
        if (Direction == TTileDirection::Horizontal) {
            size.Width += gadget->WideAsPossible ? spare : 0;
            gadget->SetBounds(TRect::At({rest.Left, rest.Centered(size).Top}, size));
            rest.Left += size.Width + Spacing;
        } else {
            gadget->SetBounds(TRect::At({rest.Centered(size).Left, rest.Top}, size));
            rest.Top += size.Height + Spacing;
        }
    }
    Invalidate();
}

void TGadgetWindow::SetHintCommand(int id) {
    if (!GetParent())
        return;
    GetParent()->EvMenuSelect(id == NoId ? std::nullopt : std::optional(id));
    GetParent()->EvEnterIdle();
}

void TGadgetWindow::Paint(TDC& dc, const TRect& dirty) {
    for (const auto& gadget : Gadgets)
        if (gadget->GetBounds().Touches(dirty))
            gadget->Paint(dc);
}

void TGadgetWindow::MoveMouseTo(TGadget* gadget, const TMouseEvent& event) {
    // AtMouse changes before the calls. Leaving comes first because a button clears the hint then,
    // which would wipe out the hint of the one entered.
    TGadget* left = std::exchange(AtMouse, gadget);
    if (left && left != gadget)
        left->MouseLeave(event);
    if (gadget && left != gadget)
        gadget->MouseEnter(event);
}

void TGadgetWindow::EvMouseMove(const TMouseEvent& event) {
    TGadget* under = GadgetFromPoint(event.Point);
    // While a gadget is captured, the others get no MouseEnter, and the captured one enters and
    // leaves as the mouse crosses its edge.
    MoveMouseTo(!Capture || under == Capture ? under : nullptr, event);
}

void TGadgetWindow::EvMouseLeave() {
    MoveMouseTo(nullptr, {});
}

void TGadgetWindow::EvLButtonDown(const TMouseEvent& event) {
    Capture = GadgetFromPoint(event.Point);
    MoveMouseTo(Capture, event);
    if (Capture)
        Capture->LButtonDown(event);
}

void TGadgetWindow::EvLButtonUp(const TMouseEvent& event) {
    if (TGadget* pressed = std::exchange(Capture, nullptr))
        pressed->LButtonUp(event);
}

void TGadgetWindow::IdleAction() {
    for (const auto& gadget : Gadgets)
        gadget->CommandEnable();
}

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, const TFont& font)
    : TGadgetWindow(parent, direction, font) {
    // The bottom margin has one pixel more than the top, for the line that EvEraseBkgnd draws
    // there.
    Margins = {4, 2, 4, 3};
}

void TControlBar::EvEraseBkgnd(TDC& dc) {
    TGadgetWindow::EvEraseBkgnd(dc);
    const TRect client = GetClientRect();
    dc.FillRect({0, client.Bottom - 1, client.Right, client.Bottom}, SysColor::BtnShadow);
}
