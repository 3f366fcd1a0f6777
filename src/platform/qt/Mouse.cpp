// A window sees a press before the focus moves and before its widget does.
#include "platform/controls/TComboBox.h"
#include "platform/controls/TScrollBar.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"

#include <QApplication>

namespace {

// The widget that was handed a press which Qt had delivered to another, and so would miss the release.
QPointer<QWidget> Redirection;

// Nothing for the middle and other buttons, whose events are left to the widget.
std::optional<TMouseMsg> MessageOf(const QMouseEvent& event) {
    const bool left = event.button() == Qt::LeftButton;
    // Tested before the button, since a move reports no button of its own.
    if (event.type() == QEvent::MouseMove)
        return TMouseMsg::Move;
    if (!left && event.button() != Qt::RightButton)
        return std::nullopt;
    switch (event.type()) {
    case QEvent::MouseButtonPress: return left ? TMouseMsg::LButtonDown : TMouseMsg::RButtonDown;
    case QEvent::MouseButtonRelease: return left ? TMouseMsg::LButtonUp : TMouseMsg::RButtonUp;
    default: return left ? TMouseMsg::LButtonDblClk : TMouseMsg::RButtonDblClk;
    }
}

// Visits the innermost window first and the top-level window last.
template <class Visit> void ForSelfAndEnclosing(TWindow& start, Visit visit) {
    for (TWindow* window = &start; window; window = window->IsTopLevel() ? nullptr : window->GetParent())
        visit(*window);
}

bool FollowRedirection(const QWidget& widget, const QMouseEvent& event) {
    // Events at the target itself take the normal way. This also lets through the copy that is
    // sent below, which comes back here.
    if (!Redirection || &widget == Redirection)
        return false;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    const bool dragged = event.type() == QEvent::MouseMove && event.buttons() != Qt::NoButton;
    QWidget* target = Redirection;
    // Only a drag keeps the redirection alive. A release ends it and is still handed over; a new
    // press, or a move with no button down, ends it and goes its own way. The target was copied
    // first for that reason.
    if (!dragged)
        Redirection = nullptr;
    if (!(released || dragged) || QApplication::activePopupWidget())
        return false;
    // The local position belongs to the other widget, so it is worked out afresh from the global
    // one.
    QMouseEvent copy(event.type(), target->mapFromGlobal(event.globalPosition()), event.globalPosition(),
                     event.button(), event.buttons(), event.modifiers());
    QApplication::sendEvent(target, &copy);
    return true;
}

// The result is false in every case: the widget gets the move too. A move that the filter takes is
// kept only from the windows' handlers.
bool RouteMove(TWindow& window, const TMouseEvent& event) {
    if (FilterMessage(window, {TMessage::Kind::MouseMove}))
        return false;
    ForSelfAndEnclosing(window,
                        [&](TWindow& each) { each.EvSetCursor(window, window.MapPoint(event.Point, each)); });
    window.EvMouseMove(event);
    return false;
}

bool RouteButton(TWindow& window, const TMouseEvent& event) {
    const bool pressed = event.Msg != TMouseMsg::LButtonUp && event.Msg != TMouseMsg::RButtonUp;
    // The handlers below may destroy the window. This pointer turns null with its peer, and must
    // be tested before the window is touched again.
    const QPointer alive(&window.GetPeer()->Lifetime);
    const int modalRuns = ModalRunCount();
    if (pressed)
        ForSelfAndEnclosing(window, [&](TWindow& each) {
            each.EvActivate();
            if (&each != &window)
                each.EvParentNotify(event.Msg);
        });

    window.EvMouseButton(event);
    if (alive && pressed && window.TakesFocusOnClick() && window.IsVisible())
        window.SetFocus();
    // The release of a press that opened a message box is long gone.
    return !alive || (pressed && modalRuns != ModalRunCount());
}

TScrollBar* NearestScrollBar(TWindow& start, TOrientation orientation) {
    TScrollBar* nearest = nullptr;
    ForSelfAndEnclosing(start, [&](TWindow& window) {
        // The first bar found stays, so one beside the window itself wins over one further out.
        for (TWindow* child : window.GetChildren())
            if (auto* bar = dynamic_cast<TScrollBar*>(child);
                bar && !nearest && bar->Orientation == orientation)
                nearest = bar;
    });
    // A nearest bar that is hidden or disabled gives nothing; the search does not go on to a
    // farther one.
    return nearest && nearest->IsVisible() && nearest->IsEnabled() ? nearest : nullptr;
}

} // namespace

bool RouteMouse(QWidget& widget, QMouseEvent& event) {
    if (FollowRedirection(widget, event))
        return true;
    TWindow* window = IsMenu(&widget) ? nullptr : WindowAround(&widget);
    const auto message = MessageOf(event);
    // This return comes before the menu bar's mode is ended, so a click on the menu bar itself
    // does not end it here.
    if (!window || !message || !widget.isEnabled())
        return false;
    if (message != TMouseMsg::Move)
        EndMenuBarKeyboardMode();
    // The widget may be only a part of the window, so the point goes by way of the screen into the
    // window's client coordinates.
    const TMouseEvent mouse{*message,
                            window->ScreenToClient(FromQt(widget.mapToGlobal(event.position().toPoint()))),
                            FromQt(event.modifiers())};
    return message == TMouseMsg::Move ? RouteMove(*window, mouse) : RouteButton(*window, mouse);
}

// The point is in the widget's own coordinates, and Alt is not carried over. The target is noted
// before the press goes out, so that drags and the release reaching other widgets from then on are
// handed to it.
void RedirectMouse(QWidget& widget, const TMouseEvent& press) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, press.Keys.Shift).setFlag(Qt::ControlModifier, press.Keys.Ctrl);
    QMouseEvent event(QEvent::MouseButtonPress, ToQt(press.Point), widget.mapToGlobal(ToQt(press.Point)),
                      Qt::LeftButton, Qt::LeftButton, modifiers);
    Redirection = &widget;
    QApplication::sendEvent(&widget, &event);
}

// The wheel works the nearest scroll bar, and never changes a closed combo box.
bool RouteWheel(QWidget& widget, QWheelEvent& event) {
    // Fine wheels and touchpads send less than a line at a time, and the rest waits here for the
    // next event. One rest serves all windows and both directions.
    static int unusedAngle = 0;
    TWindow* window = WindowAround(&widget);
    if (!window)
        return false;
    const QPoint angle = event.angleDelta();
    const bool sideways = std::abs(angle.x()) > std::abs(angle.y());
    const bool horizontal = sideways || event.modifiers().testFlag(Qt::ShiftModifier);
    TScrollBar* bar =
        NearestScrollBar(*window, horizontal ? TOrientation::Horizontal : TOrientation::Vertical);
    // Without a bar, a wheel over a combo box is used up, which keeps its entry; elsewhere the
    // widget gets it.
    if (!bar)
        return dynamic_cast<const TComboBox*>(window) != nullptr;

    // With 3 lines to a step this is 120 / 3 = 40. The inner max avoids dividing by zero, the
    // outer one a result of 0 when more than 120 lines are set.
    const int anglePerLine =
        std::max(1, QWheelEvent::DefaultDeltasPerStep / std::max(1, QApplication::wheelScrollLines()));
    unusedAngle += sideways ? angle.x() : angle.y();
    // At 40 to a line, two turns of 30 give 0 lines and then 60 / 40 = 1, with 20 kept. Division
    // and remainder both keep the sign, so -50 gives one line down and keeps -10.
    const int lines = unusedAngle / anglePerLine;
    unusedAngle %= anglePerLine;
    const int modalRuns = ModalRunCount();
    // Stops as soon as scrolling has opened a dialog, so that the remaining lines do not run on
    // after it.
    for (int line = 0; line < std::abs(lines) && modalRuns == ModalRunCount(); ++line)
        lines > 0 ? bar->SBLineUp() : bar->SBLineDown();
    return true;
}
