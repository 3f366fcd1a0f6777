#include "platform/frames/TFloatingFrame.h"

#include "platform/qt/Peer.h"

std::unique_ptr<TPeer> TFloatingFrame::PerformCreate() {
    // The focus stays in the window that the palette's buttons act on.
    auto* widget = new TBlankWidget(ClientWidget(GetParent()), Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    return std::make_unique<TPeer>(widget);
}

void TFloatingFrame::ShrinkToClient() {
    if (IsWindow())
        WidgetOf(*this).setFixedSize(ToQt(GetClientWindow().GetRect()).size());
}
