#include "platform/qt/Dispatch.h"

#include "platform/qt/Peer.h"
#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <chrono>
#include <xcb/xcb.h>

namespace {

std::uint32_t Tick = 0;
bool IdleRequested = false;
int ModalRuns = 0;
QPointer<QWidget> DialogOwner;

void AdvanceTick() {
    using namespace std::chrono;
    Tick = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Qt's menu bar takes the focus for its keyboard mode, and keeps a title highlighted while that lasts.
// It does not always hand the focus back when the mode ends, so then the layer takes it back.
bool MenuBarHasTheKeys() {
    const auto* bar = qobject_cast<const QMenuBar*>(QApplication::focusWidget());
    return bar && bar->activeAction();
}

// A click on the title bar, which the window manager draws, reaches the program only as the window
// manager's offer of the focus.
class TTitleBarClicks : public QAbstractNativeEventFilter {
public:
    explicit TTitleBarClicks(xcb_connection_t* connection)
        : Protocols(Atom(connection, "WM_PROTOCOLS")), TakeFocus(Atom(connection, "WM_TAKE_FOCUS")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_client_message_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_CLIENT_MESSAGE &&
            event->format == 32 && event->type == Protocols && event->data.data32[0] == TakeFocus)
            QMetaObject::invokeMethod(qApp, EndMenuBarKeyboardMode, Qt::QueuedConnection);
        return false;
    }

private:
    static xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
        const auto cookie = xcb_intern_atom(connection, 0, name.size(), name.data());
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        xcb_atom_t atom = XCB_ATOM_NONE;
        if (reply)
            atom = reply->atom;
        std::free(reply);
        return atom;
    }

    xcb_atom_t Protocols;
    xcb_atom_t TakeFocus;
};

void RunIdle() {
    IdleRequested = false;
    AlignQtFocus();
    if (TApplication::Exists())
        if (TWindow* main = TApplication::Get().GetMainWindow(); main && main->IsWindow())
            CatchingErrors([main] { main->IdleAction(); });
}

} // namespace

std::uint32_t GetTickCount() {
    if (Tick == 0)
        AdvanceTick();
    return Tick;
}

void CatchingErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        TApplication::Get().OfferToResume(error);
    }
}

void Dispatch(const std::function<void()>& action) {
    AdvanceTick();
    CatchingErrors(action);
    RequestIdle();
}

void RequestIdle() {
    if (!std::exchange(IdleRequested, true))
        QMetaObject::invokeMethod(qApp, RunIdle, Qt::QueuedConnection);
}

bool IsMenu(const QWidget* widget) {
    return qobject_cast<const QMenu*>(widget) || qobject_cast<const QMenuBar*>(widget);
}

// Qt offers no other way in than the tap on Alt that its menu bar watches for.
void EnterMenuBarKeyboardMode(QWidget& window) {
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&window, &release);
}

void EndMenuBarKeyboardModeAtTitleBarClicks() {
    static std::unique_ptr<TTitleBarClicks> clicks;
    // Qt's offscreen platform offers the interface without a connection.
    if (const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        x11 && x11->connection()) {
        clicks = std::make_unique<TTitleBarClicks>(x11->connection());
        qApp->installNativeEventFilter(clicks.get());
    }
}

void EndMenuBarKeyboardMode() {
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        bar->clearFocus();
}

// The menu bar takes the focus for its keyboard mode. As a menu that opens by the mouse, that is no loss
// of the focus to the control that had it: the control keeps its selection and its caret.
bool RouteFocusOut(QWidget& widget, QFocusEvent& event) {
    if (event.reason() != Qt::MenuBarFocusReason || IsMenu(&widget))
        return false;
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    DeliverToWidget(widget, toMenu);
    return true;
}

void AlignQtFocus() {
    const TWindow* focus = TWindow::GetFocus();
    if (!focus || QApplication::activePopupWidget() || MenuBarHasTheKeys())
        return;
    QWidget* widget = focus->GetPeer()->Client;
    if (widget->window()->focusWidget() != widget)
        widget->setFocus(Qt::OtherFocusReason);
}

void DeliverToWidget(QWidget& widget, QEvent& event) {
    qApp->QApplication::notify(&widget, &event);
}

bool FilterMessage(TWindow& receiver, const TMessage& message) {
    TApplication& application = TApplication::Get();
    return &receiver.TopLevel() == application.GetMainWindow() && application.ProcessAppMsg(message);
}

QWidget* ActiveTopLevelWidget() {
    if (DialogOwner && DialogOwner->isVisible())
        return DialogOwner;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const TWindow* main = TApplication::Exists() ? TApplication::Get().GetMainWindow() : nullptr;
    return main && main->IsWindow() && WidgetOf(*main).isVisible() ? &WidgetOf(*main) : nullptr;
}

TDialogsOver::TDialogsOver(QWidget& window) : Before(std::exchange(DialogOwner, &window)) {}

TDialogsOver::~TDialogsOver() {
    DialogOwner = Before;
}

int RunModal(QDialog& dialog, TModalFocus focus) {
    if (TApplication::Exists() && TApplication::Get().IsQuitting())
        return QDialog::Rejected;
    ++ModalRuns;
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const QPointer<QWidget> owner = dialog.parentWidget();
    if (focus == TModalFocus::Leaves)
        TWindow::ClearFocus();

    dialog.setWindowModality(Qt::WindowModal);
    const int result = dialog.exec();

    // When a box and its dialog go at once, a window manager may be left with nothing to focus.
    if (owner && owner->isVisible())
        owner->activateWindow();

    if (TWindow* window = WindowOwning(owner); window && focus == TModalFocus::Leaves)
        window->RestoreFocus();
    return result;
}

int ModalRunCount() {
    return ModalRuns;
}
