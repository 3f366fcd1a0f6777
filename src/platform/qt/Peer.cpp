#include "platform/qt/Peer.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Painting.h"
#include "platform/window/Desktop.h"

#include <QApplication>

#include <unordered_map>

namespace {
std::unordered_map<const QWidget*, TWindow*> Owners;
}

TPeer::TPeer(QWidget* widget, QWidget* client) : Widget(widget), Client(client ? client : widget) {
    // Qt moves the focus by itself only to widgets that ask for it.
    Widget->setFocusPolicy(Qt::NoFocus);
}

// The widget may be in the middle of one of its own events.
TPeer::~TPeer() {
    Owners.erase(Widget);
    Owners.erase(Client);
    Widget->hide();
    Widget->deleteLater();
}

void TPeer::Attach(TWindow& window) {
    Owners[Widget] = Owners[Client] = &window;
}

void TPeer::RunLater(std::function<void()> action) {
    // The outer step outlives the peer, so that the action may destroy its own window.
    QMetaObject::invokeMethod(
        qApp,
        [alive = QPointer(&Lifetime), action = std::move(action)] {
            if (alive)
                Dispatch(action);
        },
        Qt::QueuedConnection);
}

bool TBlankWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (!event->isInputEvent() || event->type() == QEvent::ShortcutOverride)
        return handled;
    event->accept();
    return true;
}

TWindow* WindowOwning(const QWidget* widget) {
    const auto owner = Owners.find(widget);
    return owner == Owners.end() ? nullptr : owner->second;
}

TWindow* WindowAround(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (TWindow* window = WindowOwning(widget))
            return window;
    return nullptr;
}

QWidget* ClientWidget(const TWindow* window) {
    return window && window->IsWindow() ? window->GetPeer()->Client.data() : nullptr;
}

QCursor LoadCursor(int cursor) {
    constexpr QSize cursorSize(32, 32);
    switch (cursor) {
    case Cursor::Arrow: return Qt::ArrowCursor;
    case Cursor::IBeam: return Qt::IBeamCursor;
    default: return QCursor(RenderImage(cursor, cursorSize, qApp->devicePixelRatio(), false));
    }
}
