/*
 * Builds Qt menus from the frame's menu description and sends what the user does in them back to
 * the frame. Show makes each pop-up through MakePopup, which has Fill add the items; Fill calls
 * MakePopup again for an item with items of its own. As a pop-up opens, Prepare asks the state of
 * its commands, so a built menu holds no lasting state. A chosen command is posted to the frame
 * instead of being run inside Qt's signal.
 */
#include "platform/qt/TMenuBar.h"

#include "platform/frames/TDecoratedMDIFrame.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Dispatch.h"

namespace {

// A pop-up has no command; its hint is the string before its first item's.
int HintOf(const TMenuItem& item) {
    // Each level takes one off: a pop-up whose first command is 100 has the hint 99, and one
    // around that pop-up has 98.
    return item.Items.empty() ? item.Command : HintOf(item.Items.front()) - 1;
}

} // namespace

TMenuBar::TMenuBar(TDecoratedMDIFrame& frame, QMenuBar& bar) : Frame(frame), Bar(bar) {
    // A maximized child puts its buttons into the bar, so the bar must be in the window.
    Bar.setNativeMenuBar(false);
}

void TMenuBar::Show(const TMenu& menu) {
    auto old = std::exchange(Popups, {});
    Bar.clear();
    for (const TMenuItem& item : menu) {
        // An unchanged description keeps its QMenu. Its old entry becomes null, so that the last
        // loop deletes just the menus that are no longer shown.
        const auto same = std::ranges::find(old, item, &std::pair<TMenuItem, QMenu*>::first);
        Popups.emplace_back(item,
                            same == old.end() ? MakePopup(item, &Bar) : std::exchange(same->second, nullptr));
        Bar.addMenu(Popups.back().second);
    }
    for (const auto& [item, unused] : old)
        if (unused)
            unused->deleteLater();
}

QMenu* TMenuBar::MakePopup(const TMenuItem& popup, QWidget* parent) {
    auto* menu = new QMenu(ToQt(popup.Text), parent);
    Fill(*menu, popup);
    // The description is captured by value, because Popups is replaced by the next Show.
    connect(menu, &QMenu::aboutToShow, this,
            [this, menu, popup] { CatchingErrors([&] { Prepare(*menu, popup); }); });
    // A nested pop-up needs no such connections, as Fill connects its action's hovering to the
    // same hint.
    if (parent == &Bar) {
        connect(menu, &QMenu::aboutToShow, this, [this, hint = HintOf(popup)] { PointAt(hint); });
        connect(menu, &QMenu::aboutToHide, this, [this] { PointAt(std::nullopt); });
    }
    return menu;
}

void TMenuBar::Fill(QMenu& menu, const TMenuItem& popup) {
    for (const TMenuItem& item : popup.Items) {
        QAction* action =
            item.Items.empty() ? menu.addAction(ToQt(item.Text)) : menu.addMenu(MakePopup(item, &menu));
        action->setSeparator(item.Text.empty());
        connect(action, &QAction::hovered, this, [this, hint = HintOf(item)] { PointAt(hint); });
        if (item.Command != NoId)
            connect(action, &QAction::triggered, this,
                    [this, id = item.Command] { Frame.Post([id] { TFrameWindow::ExecuteCommand(id); }); });
    }
}

void TMenuBar::Prepare(QMenu& menu, const TMenuItem& popup) {
    FilterMessage(Frame, {TMessage::Kind::InitMenu});
    // Fill added one action for each item in this order, so the same index finds both. Listed
    // windows come after them and do not shift it.
    for (int index = 0; const TMenuItem& item : popup.Items) {
        QAction& action = *menu.actions()[index++];
        if (item.Command == NoId)
            continue;
        const TCommandEnabler state = TFrameWindow::QueryUserCommand(item.Command);
        action.setEnabled(state.Enabled);
        action.setCheckable(state.Checked.has_value());
        action.setChecked(state.Checked.value_or(false));
    }
    if (popup.Items.back().Command == Cmd::CloseChildren)
        ListWindows(menu, popup);
}

void TMenuBar::ListWindows(QMenu& menu, const TMenuItem& popup) {
    // What lies beyond the pop-up's own items is the list from its last opening: with eight items,
    // the actions from index 8 on.
    qDeleteAll(menu.actions().mid(std::ssize(popup.Items)));
    menu.addSeparator();
    for (int number = 1; TMDIChild * child : Frame.MdiClient.GetMDIChildren()) {
        // Qt takes a single ampersand as the mark of a shortcut key. A second child titled "R&D"
        // becomes "&2 R&&D", which shows as "2 R&D" and answers to the key 2.
        const QString title = ToQt(child->GetText()).replace("&", "&&");
        QAction* action = menu.addAction("&" + QString::number(number++) + " " + title);
        action->setCheckable(true);
        action->setChecked(child == Frame.MdiClient.GetActiveMDIChild());
        connect(action, &QAction::hovered, this, [this] { PointAt(NoId); });
        connect(action, &QAction::triggered, this,
                [this, child] { child->Post([this, child] { Frame.MdiClient.BringUp(*child); }); });
    }
}

void TMenuBar::PointAt(std::optional<int> command) {
    CatchingErrors([&] {
        Frame.EvMenuSelect(command);
        Frame.EvEnterIdle();
    });
}
