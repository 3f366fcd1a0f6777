/*
 * Arranges the main window's bars around the MDI client, and keeps its menu and status hint in
 * step with the active child and the command pointed at. The menu is merged again when the window
 * is set up, when the frame's description changes and when the client activates another child.
 * Bars are referred to, not owned.
 */
#include "platform/frames/TDecoratedMDIFrame.h"

#include "platform/gadgets/TStatusBar.h"
#include "platform/qt/Peer.h"
#include "platform/qt/TMenuBar.h"

#include <QMainWindow>

TDecoratedMDIFrame::TDecoratedMDIFrame(const std::string& title, TMDIClient& client)
    : TFrameWindow(nullptr, title, client), MdiClient(client) {
    OnCommand(Cmd::Exit, &TDecoratedMDIFrame::CloseWindow);
}

TDecoratedMDIFrame::~TDecoratedMDIFrame() = default;

std::unique_ptr<TPeer> TDecoratedMDIFrame::PerformCreate() {
    auto* window = new QMainWindow;
    auto* inside = new TBlankWidget(window);
    window->setCentralWidget(inside);
    MenuBar = std::make_unique<TMenuBar>(*this, *window->menuBar());
    return std::make_unique<TPeer>(window, inside);
}

void TDecoratedMDIFrame::SetupWindow() {
    TFrameWindow::SetupWindow();
    // Merging before the menu bar exists does nothing, so a description set earlier first shows
    // here.
    MergeMenus();
}

void TDecoratedMDIFrame::Destroy(int result) {
    // The menu bar object works on a widget inside the main window, so it goes before that window
    // does.
    MenuBar.reset();
    TFrameWindow::Destroy(result);
}

void TDecoratedMDIFrame::Insert(TGadgetWindow& bar, Location location) {
    bar.SetParent(this);
    bar.Show();
    Decorations.push_back({&bar, location});
}

void TDecoratedMDIFrame::Remove(TGadgetWindow& bar) {
    bar.Show(false);
    // The freed space is shared out at the next Layout.
    std::erase_if(Decorations, [&bar](const Decoration& each) { return each.Bar == &bar; });
}

void TDecoratedMDIFrame::Layout() {
    TRect rest = GetClientRect();
    for (const auto& [bar, where] : Decorations) {
        const int height = bar->GetDesiredSize().Height;
        // Bars inserted first lie outermost. In a height of 400, a top bar of 30 and a bottom bar
        // of 20 start at 0 and 380, and the client gets 30 to 380.
        const int top =
            where == Location::Top ? std::exchange(rest.Top, rest.Top + height) : rest.Bottom -= height;
        bar->MoveWindow(TRect::At(rest.Left, top, rest.Width(), height));
    }
    MdiClient.MoveWindow(rest);
}

void TDecoratedMDIFrame::SetMenuDescr(TMenuDescr menu) {
    TFrameWindow::SetMenuDescr(std::move(menu));
    MergeMenus();
}

void TDecoratedMDIFrame::MergeMenus() {
    const TMDIChild* child = MdiClient.GetActiveMDIChild();
    if (MenuBar)
        MenuBar->Show(GetMenuDescr().MergedWith(child ? child->GetMenuDescr() : TMenuDescr{}));
}

TWindow& TDecoratedMDIFrame::GetCommandTarget() {
    TMDIChild* child = MdiClient.GetActiveMDIChild();
    return child ? child->GetCommandTarget() : MdiClient;
}

void TDecoratedMDIFrame::EvMenuSelect(std::optional<int> command) {
    PointedAt = command;
    // Leaving the menu clears the hint at once, while a new command's string waits for
    // EvEnterIdle.
    if (!command)
        ShowHint(std::nullopt);
}

void TDecoratedMDIFrame::EvEnterIdle() {
    if (PointedAt)
        ShowHint(TApplication::Get().Module.LoadString(*PointedAt));
}

void TDecoratedMDIFrame::ShowHint(const std::optional<std::string>& hint) {
    for (const Decoration& decoration : Decorations)
        if (auto* statusBar = dynamic_cast<TStatusBar*>(decoration.Bar))
            statusBar->SetHintText(hint);
}
