/*
 * Plays the keys and the mouse of a user through Qt's test functions, and lets tests wait for the
 * program and look at what it has drawn. Keys go to the window that is foremost at that moment, so
 * a key may open a dialog and the next one lands in it. Mouse points are given in a window's
 * client area and turned into points of its top-level window. Each input ends in Settle, so that
 * the events it set off are handled before the call returns.
 */
#include "support/Input.h"

#include "platform/qt/Dispatch.h"
#include "platform/system/Text.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace {

// There is no window manager, so the foremost window is activated here.
QWindow* ForemostWindow() {
    QWidget* foremost = ActiveTopLevelWidget();
    // An open popup is left as it is, and no other window is activated over it.
    if (!foremost->isActiveWindow() && !QApplication::activePopupWidget()) {
        foremost->activateWindow();
        QCoreApplication::processEvents();
    }
    return foremost->windowHandle();
}

void SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, ForemostWindow(), key, text, modifiers);
    Settle();
}

// Alt on its own. As the window system does, each event carries the keys that were down before it.
void TapAlt() {
    QTest::simulateEvent(ForemostWindow(), true, Qt::Key_Alt, Qt::NoModifier, {}, false);
    QTest::simulateEvent(ForemostWindow(), false, Qt::Key_Alt, Qt::AltModifier, {}, false);
    Settle();
}

std::pair<QWindow*, QPoint> OnScreen(TWindow& window, TPoint point) {
    // Called only to activate the foremost window before the mouse is used.
    ForemostWindow();
    const QWidget* top = WidgetOf(window).window();
    return {top->windowHandle(), top->mapFromGlobal(ToQt(window.ClientToScreen(point)))};
}

} // namespace

void Settle() {
    // Handling one event may post another, so a single turn is not enough. Work that takes a
    // longer chain of posts than this may be unfinished on return.
    constexpr int longestChainOfPosts = 8;
    for (int turn = 0; turn < longestChainOfPosts; ++turn)
        QCoreApplication::processEvents();
    // Qt's processEvents passes over deferred deletions, so they are sent here by hand. While a
    // modal dialog is up they wait, as the code that opened it may still be running.
    if (!QApplication::activeModalWidget())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AwaitInput() {
    // Runs a real event loop for a moment, where Settle only handles what is pending. The timer of
    // 0 ends it as soon as the waiting events are done.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitFor(const std::function<bool()>& condition) {
    // Gives up after 20 seconds and returns false.
    return QTest::qWaitFor(condition, 20'000);
}

void Press(const std::string& keys) {
    for (const std::string_view name : Split(keys, ' ')) {
        if (name == "Alt") {
            TapAlt();
            continue;
        }
        // Each name is read as a Qt key sequence, such as Ctrl+F4, and only its first key is used.
        const QKeyCombination key = QKeySequence(ToQt(name))[0];
        // Alt+O carries the text "o", while Ctrl+P and keys such as Return or F6 carry none.
        // Letters always come out small, even with Shift, so capitals are left to Type.
        const bool printable =
            key.key() <= Qt::Key_AsciiTilde && !key.keyboardModifiers().testFlag(Qt::ControlModifier);
        SendKey(key.key(), printable ? QChar(key.key()).toLower() : QString(), key.keyboardModifiers());
    }
}

void Type(const std::string& text) {
    for (const QChar character : ToQt(text))
        SendKey(Qt::Key(character.toUpper().unicode()), character, {});
}

// The test library would let the program answer each key before the next.
void TypeAhead(const std::string& text) {
    // Looked up once, so all the keys go to this window even if the first of them opens another.
    QWindow* window = ForemostWindow();
    for (const QChar character : ToQt(text))
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(window, type, character.toUpper().unicode(), {}, character);
    Settle();
}

void Click(TWindow& window, TPoint point, Qt::KeyboardModifiers keys) {
    const auto [top, at] = OnScreen(window, point);
    QTest::mouseClick(top, Qt::LeftButton, keys, at);
    Settle();
}

void DoubleClick(TWindow& window, TPoint point) {
    const auto [top, at] = OnScreen(window, point);
    QTest::mouseDClick(top, Qt::LeftButton, {}, at);
    Settle();
}

void RightClick(TWindow& window, TPoint point) {
    const auto [top, at] = OnScreen(window, point);
    QTest::mouseClick(top, Qt::RightButton, {}, at);
    Settle();
}

// The menu may run a loop of its own until it is closed. Its window stays active, as the window system
// leaves it while a menu shows.
void ChooseFromContextMenu(QWidget& part, QPoint point, const std::string& key) {
    QWidget& window = *part.window();
    // Set up before the click, because the click may not return until the menu is closed; the
    // timer then fires inside the menu's own loop. If no menu came up, no key is pressed.
    QTimer::singleShot(0, [&window, key] {
        if (!QApplication::activePopupWidget())
            return;
        window.activateWindow();
        QCoreApplication::processEvents();
        Press(key);
    });
    ForemostWindow();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, part.mapTo(&window, point));
    Settle();
}

void Drag(TWindow& window, TPoint from, TPoint to) {
    const auto [top, start] = OnScreen(window, from);
    // Worked out before the button goes down, so the path stays the same even if the window moves
    // during the drag.
    const QPoint end = start + ToQt(to - from);
    QTest::mousePress(top, Qt::LeftButton, {}, start);
    QTest::mouseMove(top, (start + end) / 2);
    QTest::mouseMove(top, end);
    QTest::mouseRelease(top, Qt::LeftButton, {}, end);
    Settle();
}

void MoveMouse(TWindow& window, TPoint point) {
    const auto [top, at] = OnScreen(window, point);
    QTest::mouseMove(top, at);
    Settle();
}

TPoint CenterOf(const TRect& rect) {
    // A rectangle without size, centered in this one, has its corner at the center.
    return rect.Centered({}).TopLeft();
}

void SwitchAwayAndBack(const std::function<void()>& meanwhile) {
    QWidget other;
    other.show();
    other.activateWindow();
    Settle();
    meanwhile();
    ForemostWindow();
    Settle();
}

QImage PictureOf(TWindow& window, const TRect& part) {
    return ClientWidget(&window)->grab(ToQt(part)).toImage();
}

// Gives the smallest rectangle around all the dark pixels. The top left pixel stands for the
// paper, and ink is less than half as bright: on white, 255 / 2 = 127, so greys from 0 to 126
// count. The result is empty if there is no ink, and also if that corner is black, since nothing
// is darker.
QRect InkOf(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < qGray(picture.pixel(0, 0)) / 2)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
