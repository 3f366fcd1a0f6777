/*
 * Answers questions about screen and pointer, places a window beside another, and keeps one
 * override cursor and a count of beeps for the whole program.
 */
#include "platform/window/Desktop.h"

#include "platform/qt/Peer.h"

#include <QApplication>
#include <QScreen>

namespace {

int Beeps = 0;

} // namespace

TRect ScreenRect() {
    // No screen is found when the pointer lies outside them all, and the primary one then serves.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return FromQt((screen ? screen : QGuiApplication::primaryScreen())->geometry());
}

TRect PlaceBeside(const TRect& other, TSize size, int leastWidth, const TRect& screen) {
    const int right = screen.Right - other.Right;
    const int left = other.Left - screen.Left;
    // With 200 free on the right, 300 on the left and a width of 400, neither side fits, so the
    // roomier left is taken and the width shrinks to 300 if the least width allows it.
    const bool toRight = right >= size.Width || (left < size.Width && right >= left);
    const int room = toRight ? right : left;
    const bool beside = room >= std::min(leastWidth, size.Width);
    const int width = beside ? std::min(room, size.Width) : std::min(size.Width, screen.Width());
    const int height = std::min(size.Height, screen.Height());
    const int x = beside ? (toRight ? other.Right : other.Left - width)
                         : (toRight ? screen.Right - width : screen.Left);
    return TRect::At(x, std::clamp(other.Top, screen.Top, screen.Bottom - height), width, height);
}

TPoint GetCursorPos() {
    return FromQt(QCursor::pos());
}

void SetApplicationCursor(int cursor) {
    if (cursor == Cursor::Arrow)
        QGuiApplication::restoreOverrideCursor();
    else if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(LoadCursor(cursor));
    else
        QGuiApplication::setOverrideCursor(LoadCursor(cursor));
}

void MessageBeep() {
    ++Beeps;
    QApplication::beep();
}

int MessageBeepCount() {
    return Beeps;
}
