// Commands, notifications, posted messages and timers.
#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"
#include "platform/window/TApplication.h"

// Runs from this window outwards and ends at its top-level window. The application joins only if
// that is the main window, so a command sent in a dialog does not reach it.
std::vector<const TEventHandler*> TWindow::CommandRoute() {
    std::vector<const TEventHandler*> route;
    for (const TWindow* window = this; window; window = window->Enclosing())
        route.push_back(window);
    if (route.back() == TApplication::Get().GetMainWindow())
        route.push_back(&TApplication::Get());
    return route;
}

void TWindow::SendCommand(int id) {
    for (const TEventHandler* handler : CommandRoute())
        if (handler->Respond(Event::Command, id))
            return;
}

TCommandEnabler TWindow::QueryCommand(int id) {
    // If no handler answers, the enabler goes back just as it was made.
    TCommandEnabler enabler{id};
    for (const TEventHandler* handler : CommandRoute())
        if (handler->AskEnabled(enabler))
            break;
    return enabler;
}

void TWindow::NotifyParent(TNotify code) {
    // Id is the sender's at every stop, and the sender itself is asked first.
    for (const TEventHandler* handler : CommandRoute())
        if (handler->Respond(Event::Notification, Id, code))
            return;
}

void TWindow::PostCommand(int id) {
    Post([this, id] { SendCommand(id); });
}

void TWindow::PostMessage(int message) {
    Post([this, message] { Respond(Event::Message, message); });
}

void TWindow::Post(std::function<void()> action) {
    // Without a peer the action is dropped, not kept for a later Create.
    if (Peer)
        Peer->RunLater(std::move(action));
}

void TWindow::SendMouse(const TMouseEvent& event) {
    if (Peer)
        RedirectMouse(*Peer->Client, event);
}

void TWindow::SetTimer(int id, int milliseconds) {
    // The window must have been created. A new id yields a null pointer here, and the timer made
    // for it is stored in the map through this reference.
    QTimer*& timer = Peer->Timers[id];
    if (!timer) {
        timer = new QTimer(&Peer->Lifetime);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [this, id] { Dispatch([this, id] { EvTimer(id); }); });
    }
    // Starting a running timer begins its wait anew: set for 500 ms and set again after 300, it
    // fires once, at 800.
    timer->start(milliseconds);
}

void TWindow::KillTimer(int id) {
    // Looking first matters, because the index alone would add a null timer for an unknown id.
    if (Peer && Peer->Timers.contains(id))
        Peer->Timers[id]->stop();
}

void TWindow::EvMouseButton(const TMouseEvent& event) {
    switch (event.Msg) {
    case TMouseMsg::LButtonDown: EvLButtonDown(event); break;
    case TMouseMsg::LButtonUp: EvLButtonUp(event); break;
    case TMouseMsg::LButtonDblClk: EvLButtonDblClk(event); break;
    default: break;
    }
}

// An override has to call this one, or the windows below it get no idle action.
void TWindow::IdleAction() {
    for (TWindow* child : Children)
        if (child->IsWindow())
            child->IdleAction();
}
