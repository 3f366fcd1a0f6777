/*
 * Owns the MDI children and keeps Active in step with Qt's active sub window. Activation by the
 * user arrives as a signal and activation by the program as a call, and both meet in Activate,
 * which updates the menus and the focus. Removal takes a child's window away at once and deletes
 * the child later.
 */
#include "platform/frames/TMDIClient.h"

#include "platform/frames/TDecoratedMDIFrame.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QMdiArea& Area(const TMDIClient& client) {
    return WidgetOf<QMdiArea>(client);
}

TMDIChild* ChildOwning(const QMdiSubWindow* frame) {
    // The cast relies on the area's sub windows all belonging to TMDIChild objects.
    return static_cast<TMDIChild*>(WindowOwning(frame));
}

} // namespace

TMDIClient::TMDIClient() : TWindow(nullptr) {
    OnCommands(Cmd::CascadeChildren, Cmd::CloseChildren, &TMDIClient::CmArrange);
    OnEnables(Cmd::CascadeChildren, Cmd::CloseChildren, &TMDIClient::CeHaveChildren);
}

TMDIClient::~TMDIClient() {
    // The window goes here, while the children in MdiChildren still exist; members are destroyed
    // after this body.
    TWindow::Destroy();
}

std::unique_ptr<TPeer> TMDIClient::PerformCreate() {
    auto* area = new QMdiArea(ClientWidget(GetParent()));
    area->setBackground(ToQt(SysColor::AppWorkspace));
    area->setActivationOrder(QMdiArea::StackingOrder);
    auto peer = std::make_unique<TPeer>(area);
    // Qt also reports no active child whenever the application is in the background.
    QObject::connect(area, &QMdiArea::subWindowActivated, &peer->Lifetime, [this](QMdiSubWindow* frame) {
        if (TMDIChild* child = ChildOwning(frame))
            CatchingErrors([&] { Activate(child); });
    });
    return peer;
}

void TMDIClient::AddChild(std::unique_ptr<TMDIChild> child, bool maximized) {
    // The list owns the child before Create runs, so a failure can be cleaned up through
    // RemoveChild.
    TMDIChild& added = *MdiChildren.emplace_back(std::move(child));
    try {
        added.Create();
    } catch (...) {
        RemoveChild(added);
        throw;
    }
    added.ShowAs(maximized ? TShowCommand::Maximized : TShowCommand::Normal);
    Area(*this).setActiveSubWindow(&WidgetOf<QMdiSubWindow>(added));
    // If the signal has already activated the child, this returns at once.
    Activate(&added);
}

std::vector<TMDIChild*> TMDIClient::GetMDIChildren() const {
    std::vector<TMDIChild*> children;
    for (const auto& child : MdiChildren)
        if (child->IsWindow())
            children.push_back(child.get());
    return children;
}

void TMDIClient::Activate(TMDIChild* child) {
    // Active changes first because setActiveSubWindow can signal back into this method, and the
    // nested call then finds nothing to do.
    if (std::exchange(Active, child) == child)
        return;
    if (child)
        Area(*this).setActiveSubWindow(&WidgetOf<QMdiSubWindow>(*child));
    if (auto* frame = dynamic_cast<TDecoratedMDIFrame*>(GetParent()))
        frame->MergeMenus();
    const TWindow* focus = GetFocus();
    // A focus in another top-level window, such as a dialog, is not taken away.
    const bool inDialog = focus && !TopLevel().Contains(focus);
    if (!inDialog && !(child && child->Contains(focus)))
        RestoreFocus();
    RequestIdle();
}

void TMDIClient::BringUp(TMDIChild& child) {
    Activate(&child);
    if (child.IsMinimized())
        WidgetOf(child).showNormal();
}

void TMDIClient::RestoreFocus() {
    if (Active)
        Active->RestoreFocus();
    else
        SetFocus();
}

void TMDIClient::RemoveChild(TMDIChild& child) {
    if (child.IsWindow()) {
        // The state and the widget are fetched now because the child cannot be asked for them
        // after Destroy.
        const bool wasMaximized = child.IsMaximized();
        auto& frame = WidgetOf<QMdiSubWindow>(child);
        {
            // Otherwise Qt's own choice of the next sub window would reach Activate in the middle
            // of the removal.
            const QSignalBlocker quiet(Area(*this));
            // The base version is named because the child's own Destroy would lead back here.
            child.TWindow::Destroy();
            Area(*this).removeSubWindow(&frame);
        }
        const auto others = Area(*this).subWindowList(QMdiArea::StackingOrder);
        // Stacking order puts the topmost window last, so that one becomes active.
        if (Active == &child)
            Activate(others.empty() ? nullptr : ChildOwning(others.back()));
        // The next child takes over the maximized state, unless it is minimized.
        if (Active && wasMaximized && !Active->IsMinimized())
            WidgetOf(*Active).showMaximized();
    }
    // The child is usually still handling the event that closed it.
    Post([this, &child] {
        std::erase_if(MdiChildren, [&child](const auto& each) { return each.get() == &child; });
    });
}

bool TMDIClient::CloseChildren() {
    // Asking comes before the first child goes, so a refusal leaves them all open.
    if (!CanClose())
        return false;
    for (TMDIChild* child : GetMDIChildren())
        child->Destroy();
    return true;
}

bool TMDIClient::PreProcessMsg(const TKeyEvent& key) {
    if (!Active || !key.Modifiers.Ctrl || (key.Key != TKey::F4 && key.Key != TKey::F6))
        return false;
    if (key.Key == TKey::F4) {
        // The key counts as handled even if the child refuses to close.
        Active->CloseWindow();
        return true;
    }
    const auto children = GetMDIChildren();
    // Going back adds size - 1 to stay clear of negative numbers: with three children, from index
    // 0, (0 + 2) % 3 is 2. The order is that of adding, not of stacking.
    const auto step = key.Modifiers.Shift ? children.size() - 1 : 1;
    Activate(children[(std::ranges::find(children, Active) - children.begin() + step) % children.size()]);
    return true;
}

void TMDIClient::CmArrange(int command) {
    switch (command) {
    case Cmd::CascadeChildren: Area(*this).cascadeSubWindows(); break;
    case Cmd::TileChildren: Area(*this).tileSubWindows(); break;
    case Cmd::ArrangeIcons: ArrangeIcons(); break;
    // The commands registered for this method form one range, and what is left of it closes the
    // children.
    default: CloseChildren(); break;
    }
}

void TMDIClient::ArrangeIcons() {
    const TRect area = GetClientRect();
    TPoint next{0, area.Bottom};
    for (TMDIChild* child : GetMDIChildren()) {
        if (!child->IsMinimized())
            continue;
        const TSize icon = child->GetRect().Size();
        // Rows fill from the bottom up. In an area of 300 by 200, icons of 140 by 30 go to (0,
        // 170), (140, 170) and then (0, 140). The test for X above 0 keeps an icon wider than the
        // area from skipping a row.
        if (next.X > 0 && next.X + icon.Width > area.Right)
            next = {0, next.Y - icon.Height};
        child->MoveTo({next.X, next.Y - icon.Height});
        next.X += icon.Width;
    }
}
