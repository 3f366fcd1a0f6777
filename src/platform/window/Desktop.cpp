#include "platform/window/Desktop.h"

#include "platform/qt/Peer.h"

#include <QApplication>
#include <QScreen>

TRect ScreenRect() {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return FromQt((screen ? screen : QGuiApplication::primaryScreen())->geometry());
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

namespace {

int Beeps = 0;

} // namespace

void MessageBeep() {
    ++Beeps;
    QApplication::beep();
}

int MessageBeepCount() {
    return Beeps;
}
