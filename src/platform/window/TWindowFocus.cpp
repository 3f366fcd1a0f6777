// The layer's record of the focus. Qt's own follows it.
#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"

namespace {

TWindow* Focus = nullptr;

// Lists the stops depth first, in the order of the children. A stop is not searched for further
// stops, and a hidden or disabled window leaves out everything below it.
void CollectTabStops(const TWindow& parent, std::vector<TWindow*>& stops) {
    for (TWindow* child : parent.GetChildren()) {
        if (!child->IsWindow() || !child->IsVisible() || !child->IsEnabled() || child->IsTopLevel())
            continue;
        if (child->HasStyle(Style::TabStop))
            stops.push_back(child);
        else
            CollectTabStops(*child, stops);
    }
}

} // namespace

TWindow* TWindow::GetFocus() {
    return Focus;
}

void TWindow::SetFocus() {
    if (Peer)
        MoveFocus(this);
}

// The windows keep their FocusMemory, from which RestoreFocus can bring the focus back.
void TWindow::ClearFocus() {
    MoveFocus(nullptr);
}

void TWindow::MoveFocus(TWindow* gaining) {
    if (Focus == gaining)
        return;
    // The record changes before any handler runs, so a handler that asks GetFocus already sees the
    // new window.
    TWindow* losing = std::exchange(Focus, gaining);
    for (TWindow* window = gaining; window; window = window->Enclosing())
        window->FocusMemory = gaining;
    RequestIdle();

    if (losing)
        losing->EvKillFocus(gaining);
    // Each handler may have sent the focus elsewhere.
    for (TWindow* window = gaining; window && Focus == gaining; window = window->Enclosing())
        window->EvActivate();
    // If a handler moved the focus, that inner call has dealt with Qt and EvSetFocus itself; going
    // on would announce a focus already lost.
    if (!gaining || Focus != gaining)
        return;
    AlignQtFocus();
    gaining->EvSetFocus(losing);
}

void TWindow::RestoreFocus() {
    if (FocusMemory)
        FocusMemory->SetFocus();
    else if (TWindow* first = NextTabStop(false))
        first->SetFocus();
    else
        SetFocus();
}

// A window that goes away drops the focus without a word, so that cancelling never stores or checks.
void TWindow::ReleasePeer() {
    for (TWindow* child : Children)
        child->ReleasePeer();
    if (Focus == this)
        Focus = nullptr;
    // Clears the memory all the way up, so that no RestoreFocus reaches a window without a peer.
    for (TWindow* window = this; window; window = window->Parent)
        if (window->FocusMemory == this)
            window->FocusMemory = nullptr;
    Peer.reset();
}

TWindow* TWindow::NextTabStop(bool backwards) const {
    std::vector<TWindow*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty())
        return nullptr;
    if (backwards)
        std::ranges::reverse(stops);
    const auto current =
        std::ranges::find_if(stops, [](const TWindow* stop) { return stop->Contains(Focus); });
    // With stops A, B and C, focus in B gives C, while focus in C or in none of them gives A.
    // Backwards the list is C, B, A, so A wraps round to C.
    return current == stops.end() || current + 1 == stops.end() ? stops.front() : current[1];
}

void TWindow::FocusNextTabStop(bool backwards) {
    if (TWindow* next = NextTabStop(backwards))
        next->SetFocus();
}
