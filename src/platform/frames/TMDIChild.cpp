/*
 * Puts a document's frame into the client's QMdiArea as a sub window. Activation and destruction
 * are handed to the MDI client, which keeps the list of children and the active one.
 */
#include "platform/frames/TMDIChild.h"

#include "platform/frames/TMDIClient.h"
#include "platform/qt/Peer.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class TChildWidget : public QMdiSubWindow {
public:
    // Also the size that cascading gives it
    QSize sizeHint() const override {
        constexpr qreal defaultShare = 0.9;
        // An area of 1000 by 600 gives 900 by 540.
        return mdiArea() ? mdiArea()->size() * defaultShare : QSize();
    }
};

} // namespace

TMDIChild::TMDIChild(TMDIClient& parent, const std::string& title, TWindow& client)
    : TFrameWindow(&parent, title, client), MdiClient(parent) {}

std::unique_ptr<TPeer> TMDIChild::PerformCreate() {
    auto& area = WidgetOf<QMdiArea>(MdiClient);
    auto* frame = new TChildWidget;
    auto* inside = new TBlankWidget(frame);
    frame->setWidget(inside);
    area.addSubWindow(frame);
    // The size comes after addSubWindow because the hint is empty until the frame has an area.
    frame->resize(frame->sizeHint());

    auto peer = std::make_unique<TPeer>(frame, inside);
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, &peer->Lifetime,
                     [this](Qt::WindowStates before, Qt::WindowStates after) {
                         // Minimizing or restoring changes which window may have the focus; other
                         // state changes are ignored. The focus moves later through Post, and not
                         // if it has meanwhile gone elsewhere.
                         if (before.testFlag(Qt::WindowMinimized) != after.testFlag(Qt::WindowMinimized))
                             Post([this] {
                                 if (Contains(GetFocus()))
                                     RestoreFocus();
                             });
                     });
    return peer;
}

bool TMDIChild::IsMaximized() const {
    return WidgetOf(*this).isMaximized();
}

bool TMDIChild::IsMinimized() const {
    return WidgetOf(*this).isMinimized();
}

// Typing must not reach a control that cannot be seen.
void TMDIChild::RestoreFocus() {
    // The frame itself takes the focus in place of its hidden client.
    if (IsMinimized())
        SetFocus();
    else
        TFrameWindow::RestoreFocus();
}

void TMDIChild::EvActivate() {
    MdiClient.Activate(this);
}

void TMDIChild::Destroy(int) {
    MdiClient.RemoveChild(*this);
}
