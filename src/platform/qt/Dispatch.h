// The way from Qt's events to the windows' handlers.
#pragma once

#include "platform/window/TWindow.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

// Runs program code on Qt's behalf. No exception leaves it, the tick count stands still during it,
// and the enablers run afterwards.
void Dispatch(const std::function<void()>& action);
// The same for handlers that input did not cause.
void CatchingErrors(const std::function<void()>& action);

void RequestIdle();
void AlignQtFocus();
// F10 enters the menu bar's keyboard mode where no accelerator takes it, as a tap on Alt does.
void EnterMenuBarKeyboardMode(QWidget& window);
// The menu bar's keyboard mode ends at a click anywhere in a window, as it does at Escape or a second Alt.
void EndMenuBarKeyboardMode();
// And at a click on a window's title bar
void EndMenuBarKeyboardModeAtTitleBarClicks();

// These say whether the event is used up, or is still to go to its widget.
bool RouteKey(QWidget& widget, QKeyEvent& event);
bool RouteShortcutOverride(QWidget& widget, QKeyEvent& event);
bool RouteMouse(QWidget& widget, QMouseEvent& event);
bool RouteFocusOut(QWidget& widget, QFocusEvent& event);
bool RouteWheel(QWidget& widget, QWheelEvent& event);

void RedirectMouse(QWidget& widget, const TMouseEvent& press);
void ReleaseAllKeys();
TModifiers FromQt(Qt::KeyboardModifiers modifiers);

// Past the layer, straight to the widget.
void DeliverToWidget(QWidget& widget, QEvent& event);
bool IsMenu(const QWidget* widget);
bool FilterMessage(TWindow& receiver, const TMessage& message);

// The widget over which a standard dialog belongs.
QWidget* ActiveTopLevelWidget();
// While it lives, the standard dialogs belong over this window, as the messages of a field in a window
// that stands on its own, such as help's, do. That window has the focus again after each.
class TDialogsOver {
public:
    explicit TDialogsOver(QWidget& window);
    ~TDialogsOver();
    TDialogsOver(const TDialogsOver&) = delete;
    TDialogsOver& operator=(const TDialogsOver&) = delete;

private:
    QPointer<QWidget> Before;
};

enum class TModalFocus { Stays, Leaves };
// Runs a dialog that blocks the windows it belongs to, and only those: help stays readable.
int RunModal(QDialog& dialog, TModalFocus focus);
int ModalRunCount();
