/*
 * Runs a window around one client: it sizes the frame, merges menus, and turns keys into commands
 * or focus moves. Commands from whichever frame go through the main frame's command target, which
 * is asked whether the command is enabled before it is sent. A requested outer size is kept in
 * WholeRect until the window manager's borders are known and can be taken off.
 */
#include "platform/frames/TFrameWindow.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Painting.h"
#include "platform/qt/Peer.h"

#include <QApplication>

namespace {

TFrameWindow& MainFrame() {
    // The application's main window must exist and be a TFrameWindow, since the cast checks
    // neither.
    return static_cast<TFrameWindow&>(*TApplication::Get().GetMainWindow());
}

// The window manager's frame is known only after the window has shown, and it moves the client.
class TFrameWatch : public QObject {
public:
    // The widget is the watch's parent and deletes it, so nobody else has to keep or free it.
    TFrameWatch(QWidget& widget, std::function<void()> fit) : QObject(&widget), Fit(std::move(fit)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            CatchingErrors(Fit);
        // The widget still has to handle the event itself.
        return false;
    }

private:
    std::function<void()> Fit;
};

} // namespace

TMenu TMenuDescr::MergedWith(const TMenuDescr& child) const {
    TMenu merged;
    auto own = Menu.begin();
    auto childs = child.Menu.begin();
    // Both iterators move past their own group whichever was taken, so each menu must hold at
    // least as many pop-ups as its counts add up to. With counts 1, 1 in the frame and 0, 2 in the
    // child, the result is the frame's first pop-up and then the child's two.
    for (std::size_t group = 0; group < GroupCounts.size(); ++group) {
        if (child.GroupCounts[group] > 0)
            merged.insert(merged.end(), childs, childs + child.GroupCounts[group]);
        else
            merged.insert(merged.end(), own, own + GroupCounts[group]);
        own += GroupCounts[group];
        childs += child.GroupCounts[group];
    }
    return merged;
}

TFrameWindow::TFrameWindow(TWindow* parent, const std::string& title, TWindow& client)
    : TWindow(parent, NoId, {}, Style::Hidden), Client(client) {
    Title = title;
    Client.SetParent(this);
}

void TFrameWindow::SetAccelerators(int tableId) {
    Accelerators = TApplication::Get().Module.LoadAccelerators(tableId);
}

void TFrameWindow::SetupWindow() {
    // The window is gone before its widget.
    if (QWidget& widget = WidgetOf(*this); IsTopLevel())
        new TFrameWatch(widget, [this, &widget] {
            if (WindowOwning(&widget) == this)
                FitFrame();
        });
    if (Icon)
        WidgetOf(*this).setWindowIcon(LoadIcon(*Icon));
    if (Icon && IsMainWindow())
        QApplication::setWindowIcon(WidgetOf(*this).windowIcon());
    TWindow::SetupWindow();
}

void TFrameWindow::ShowAs(TShowCommand command) {
    if (command == TShowCommand::Hidden)
        return;
    if (command == TShowCommand::Maximized)
        WidgetOf(*this).showMaximized();
    else if (command != TShowCommand::Normal)
        WidgetOf(*this).showMinimized();
    Show();
}

void TFrameWindow::MoveFrame(const TRect& whole) {
    WholeRect = whole;
    FitFrame();
}

// Until the frame is there, the whole window is taken for the client. Once anybody else has moved
// or sized the window, it is left as it is.
void TFrameWindow::FitFrame() {
    if (!WholeRect)
        return;
    if (!IsWindow()) {
        MoveWindow(*WholeRect);
        return;
    }
    const QWidget& widget = WidgetOf(*this);
    const TRect whole = *WholeRect;
    const TRect frame = FromQt(widget.frameGeometry());
    const TSize margins{frame.Width() - widget.width(), frame.Height() - widget.height()};
    const bool framed = margins != TSize{};
    const bool plain = widget.windowState() == Qt::WindowNoState;
    // The request ends once the borders are known, or when the window has been moved, sized,
    // maximized or minimized. It ends before MoveWindow because the resulting events call FitFrame
    // again.
    if (framed || frame != whole || !plain)
        WholeRect.reset();
    // For a whole of 800 by 600 and borders that add 10 and 40, the client becomes 790 by 560.
    if (framed && plain)
        MoveWindow(
            TRect::At(frame.TopLeft(), {whole.Width() - margins.Width, whole.Height() - margins.Height}));
}

TWindow& TFrameWindow::GetCommandTarget() {
    // A focus outside the client, as in a tool bar, does not take the commands.
    if (TWindow* last = LastFocus(); last && Client.Contains(last))
        return *last;
    return Client;
}

TCommandEnabler TFrameWindow::QueryUserCommand(int id) {
    return MainFrame().GetCommandTarget().QueryCommand(id);
}

// A disabled command is not sent at all, so not even help mode sees it.
bool TFrameWindow::ExecuteCommand(int id) {
    if (!QueryUserCommand(id).Enabled)
        return false;
    // A filter that takes the command counts as having carried it out, so the key or click goes no
    // further.
    if (FilterMessage(MainFrame(), {.What = TMessage::Kind::Command, .Command = id}))
        return true;
    MainFrame().GetCommandTarget().SendCommand(id);
    return true;
}

void TFrameWindow::Destroy(int result) {
    TWindow::Destroy(result);
    if (IsMainWindow())
        TApplication::Get().Quit(result);
}

void TFrameWindow::CloseWindow() {
    // Closing the main window ends the program, so the application as a whole is asked.
    if (IsMainWindow() ? TApplication::Get().CanClose() : CanClose())
        Destroy();
}

bool TFrameWindow::PreProcessMsg(const TKeyEvent& key) {
    // Accelerators come before Tab handling. The first match decides, and if its command is
    // disabled the key is reported as unhandled.
    for (const TAccelerator& accelerator : Accelerators)
        if (accelerator.Key == key.Key && accelerator.Modifiers == key.Modifiers)
            return ExecuteCommand(accelerator.Command);

    const TWindow* focus = GetFocus();
    if (!KeyboardHandling || key.Key != TKey::Tab || !focus || focus->WantsAllKeys() || !focus->GetParent())
        return false;
    focus->GetParent()->FocusNextTabStop(key.Modifiers.Shift);
    return true;
}
