// A window's counterpart in Qt. It belongs to its window from Create to Destroy.
#pragma once

#include "platform/qt/Convert.h"
#include "platform/window/TWindow.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>

struct TPeer {
    // Without a client widget of its own, the window's client area is the whole widget.
    explicit TPeer(QWidget* widget, QWidget* client = nullptr);
    TPeer(const TPeer&) = delete;
    ~TPeer();

    void Attach(TWindow& window);
    void RunLater(std::function<void()> action);

    QPointer<QWidget> Widget;
    QPointer<QWidget> Client;
    // Whether the window's Paint draws the client area, rather than the widget.
    bool PaintedByWindow = false;
    TSize ReportedSize;
    // Whatever is connected to this or queued for it ends with the peer.
    QObject Lifetime;
    std::map<int, QTimer*> Timers;
};

// A widget with no behaviour of its own.
class TBlankWidget : public QWidget {
public:
    explicit TBlankWidget(QWidget* parent, Qt::WindowFlags flags = {}) : QWidget(parent, flags) {}

protected:
    bool event(QEvent* event) override;
    // Qt calls this when the focused widget is hidden. The focus is the layer's business.
    bool focusNextPrevChild(bool) override { return true; }
};

// The window that owns this very widget; and the one that owns it or the nearest widget around it.
TWindow* WindowOwning(const QWidget* widget);
TWindow* WindowAround(const QWidget* widget);

// The widget in which a new child of this window belongs.
QWidget* ClientWidget(const TWindow* window);

template <class Widget = QWidget> Widget& WidgetOf(const TWindow& window) {
    return static_cast<Widget&>(*window.GetPeer()->Widget);
}

QCursor LoadCursor(int cursor);
