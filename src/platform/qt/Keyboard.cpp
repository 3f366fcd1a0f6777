// A key goes to the application's filter, then to PreProcessMsg of the focused window and of each
// window around it, then to the focused window's EvKeyDown, and last to its widget.
#include "platform/controls/TComboBox.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"
#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

#include <QApplication>
#include <QMenuBar>

namespace {

// Written by TrackState at key events and by ReleaseAllKeys, and read through KeyboardState.
TKeyboardState State;
void (*KeyboardHook)() = nullptr;

// Printable ASCII keys keep their code, and Qt gives letters in upper case whatever Shift does. F3
// becomes TKey::F1 + 2, so the function keys of TKey must stay consecutive. A key that is found
// nowhere becomes TKey::Other.
TKey KeyFromQt(int key) {
    static const std::map<int, TKey> named = {
        {Qt::Key_Tab, TKey::Tab},       {Qt::Key_Backtab, TKey::Tab},   {Qt::Key_Return, TKey::Return},
        {Qt::Key_Enter, TKey::Return},  {Qt::Key_Escape, TKey::Escape}, {Qt::Key_Backspace, TKey::Back},
        {Qt::Key_Insert, TKey::Insert}, {Qt::Key_Delete, TKey::Delete}, {Qt::Key_Home, TKey::Home},
        {Qt::Key_End, TKey::End},       {Qt::Key_PageUp, TKey::Prior},  {Qt::Key_PageDown, TKey::Next},
        {Qt::Key_Left, TKey::Left},     {Qt::Key_Up, TKey::Up},         {Qt::Key_Right, TKey::Right},
        {Qt::Key_Down, TKey::Down}};
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return static_cast<TKey>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<TKey>(static_cast<int>(TKey::F1) + key - Qt::Key_F1);
    const auto found = named.find(key);
    return found == named.end() ? TKey::Other : found->second;
}

// Qt cannot be asked for the lock keys. Every key event carries their state as it was before that key.
void TrackState(const QKeyEvent& event) {
    // These are bits of the X11 modifier state: Lock, and Mod2, where Num Lock customarily sits.
    constexpr unsigned capsLockBit = 0x02;
    constexpr unsigned numLockBit = 0x10;
    const bool down = event.type() == QEvent::KeyPress;
    // Comes before the early return, since F1 is the one key here whose release counts too.
    if (event.key() == Qt::Key_F1)
        State.F1Down = down;
    // A key held down repeats its press, and each repeat would flip Scroll Lock and Overtype
    // again.
    if (!down || event.isAutoRepeat())
        return;
    // The event tells the state before the key, so the lock's own key inverts it: with Caps Lock
    // off the bit is 0, and pressing Caps Lock gives false != true, which is on. Any other key
    // copies the bit.
    State.CapsLock = ((event.nativeModifiers() & capsLockBit) != 0) != (event.key() == Qt::Key_CapsLock);
    State.NumLock = ((event.nativeModifiers() & numLockBit) != 0) != (event.key() == Qt::Key_NumLock);
    // No bit is read for this one or for Overtype. Both are counted from the presses seen here,
    // and are wrong by one after a press that went elsewhere.
    State.ScrollLock ^= event.key() == Qt::Key_ScrollLock;
    State.Overtype ^= event.key() == Qt::Key_Insert && event.modifiers() == Qt::NoModifier;
}

// The open list is a popup window of its own, so the combo box is found through the popup's
// parent. Null when the receiver is in no popup, or in one that belongs to something else.
TComboBox* ComboBoxWithOpenList(const QWidget& receiver) {
    const QWidget* popup = receiver.window();
    return popup->windowType() == Qt::Popup ? dynamic_cast<TComboBox*>(WindowOwning(popup->parentWidget()))
                                            : nullptr;
}

// True means that the key is used up. Keys with Alt pass by EvKeyDown, though the filter and
// PreProcessMsg still see them.
bool OfferKey(TWindow& target, const TKeyEvent& key) {
    if (FilterMessage(target, {TMessage::Kind::KeyDown, key}))
        return true;
    // The climb ends with the top-level window itself, so a dialog's keys do not reach the window
    // that owns it.
    for (TWindow* window = &target; window; window = window->IsTopLevel() ? nullptr : window->GetParent())
        if (window->PreProcessMsg(key))
            return true;
    // Left to Qt, a Tab would move its focus.
    return (!key.Modifiers.Alt && target.EvKeyDown(key)) || key.Key == TKey::Tab;
}

// Enter and Tab take the entry that is highlighted, and Escape only closes the list.
bool OfferKeyToOpenList(TComboBox& combo, const TKeyEvent& key) {
    // Not used up, so that the list's own widget gets the key and closes.
    if (key.Key == TKey::Escape)
        return false;
    if (key.Key != TKey::Return && key.Key != TKey::Tab)
        return OfferKey(combo, key);
    combo.ChooseHighlighted();
    // The choice is made first, so that whoever hears the key finds the new entry. Tab goes on to
    // do its usual work; Enter ends here unless the combo box wants all keys, and so does not also
    // reach the windows around it.
    if (key.Key == TKey::Tab || combo.WantsAllKeys())
        OfferKey(combo, key);
    return true;
}

bool IsMenuKey(const TKeyEvent& key) {
    return key.Key == TKey::F10 && key.Modifiers == TModifiers{};
}

bool RoutePress(QWidget& widget, QKeyEvent& event) {
    const TKeyEvent key{KeyFromQt(event.key()), FromQt(event.modifiers())};
    // Has to come before the IsMenu test, which is true of the menu bar as well and would leave
    // F10 to the application's filter.
    if (qobject_cast<QMenuBar*>(&widget) && IsMenuKey(key)) {
        EndMenuBarKeyboardMode();
        return true;
    }
    if (IsMenu(&widget))
        return TApplication::Get().ProcessAppMsg({TMessage::Kind::MenuIdle, key});
    if (TComboBox* combo = ComboBoxWithOpenList(widget))
        return OfferKeyToOpenList(*combo, key);
    TWindow* receiver = WindowAround(&widget);
    if (!receiver)
        return false;

    TWindow& top = receiver->TopLevel();
    // The focus may lie in another top-level window. This one then gets its own focus back, and
    // where it has none to restore, the top-level window itself is the target.
    if (!top.Contains(TWindow::GetFocus()))
        top.RestoreFocus();
    TWindow& target = top.Contains(TWindow::GetFocus()) ? *TWindow::GetFocus() : top;
    // Alt+Backspace is no letter: a field takes it where no accelerator does.
    const bool idleMnemonic =
        key.Modifiers.Alt && !key.Modifiers.Ctrl && !event.text().isEmpty() && key.Key != TKey::Back;
    // An Alt key with text that nobody wanted ends here; passed on, it could be typed into the
    // field as a letter.
    if (OfferKey(target, key) || idleMnemonic)
        return true;
    // Tried only after OfferKey, so an accelerator on F10 wins.
    if (IsMenuKey(key) && &top == TApplication::Get().GetMainWindow()) {
        EnterMenuBarKeyboardMode(WidgetOf(top));
        return true;
    }
    // The key goes to the target's widget, which need not be the one that Qt picked. The result is
    // true even then, or Qt would deliver the key a second time.
    if (QWidget* focused = ClientWidget(&target); focused && focused->isVisible()) {
        AlignQtFocus();
        DeliverToWidget(*focused, event);
    }
    return true;
}

} // namespace

const TKeyboardState& KeyboardState() {
    return State;
}

void SetKeyboardHook(void (*hook)()) {
    KeyboardHook = hook;
}

// Posted, not sent, so the menu acts on it after the current event is done. Qt's queue owns and
// deletes the event. Nothing happens while no menu is open.
void ChooseHighlightedMenuItem() {
    QWidget* menu = QApplication::activePopupWidget();
    if (IsMenu(menu))
        QApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

void ReleaseAllKeys() {
    // For when the release may go unseen. The lock states are left, as they do not depend on a key
    // being held.
    State.F1Down = false;
}

TModifiers FromQt(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

bool RouteKey(QWidget& widget, QKeyEvent& event) {
    TrackState(event);
    // Runs after TrackState, so the hook sees the new state, and at releases as well as presses.
    if (KeyboardHook)
        KeyboardHook();
    return event.type() == QEvent::KeyPress && RoutePress(widget, event);
}

// Of Qt's shortcuts, only the menu bar's Alt keys are wanted in the layer's windows.
bool RouteShortcutOverride(QWidget& widget, QKeyEvent& event) {
    TWindow* window = IsMenu(&widget) ? nullptr : WindowAround(&widget);
    if (!window)
        return false;
    // Keys with Alt are left alone in the main window, where the menu bar watches for them.
    const bool inMainWindow = &window->TopLevel() == TApplication::Get().GetMainWindow();
    if (inMainWindow && (event.modifiers().testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt))
        return false;
    // Accepting the override tells Qt to send the key as an ordinary press and not to try it as a
    // shortcut.
    event.accept();
    return true;
}
