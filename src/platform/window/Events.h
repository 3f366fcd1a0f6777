// The input that windows receive.
#pragma once

#include "platform/drawing/Geometry.h"

#include <cstdint>

// Letters and digits are their capital ASCII codes.
enum class TKey {
    Other = 0,
    Space = ' ',
    Tab = 0x100,
    Return,
    Escape,
    Back,
    Insert,
    Delete,
    Home,
    End,
    Prior,
    Next,
    Left,
    Up,
    Right,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

constexpr TKey LetterKey(char capital) {
    return static_cast<TKey>(capital);
}

struct TModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;

    bool operator==(const TModifiers&) const = default;
};

struct TKeyEvent {
    TKey Key = TKey::Other;
    TModifiers Modifiers;
    int RepeatCount = 1;
};

enum class TMouseMsg { LButtonDown, LButtonUp, LButtonDblClk, RButtonDown, RButtonUp, RButtonDblClk, Move };

struct TMouseEvent {
    TMouseMsg Msg = TMouseMsg::Move;
    TPoint Point;
    TModifiers Keys;

    TMouseEvent At(TPoint point) const { return {Msg, point, Keys}; }
};

// What a control tells its parent.
enum class TNotify { DoubleClick, KillFocus };

// What the application's filter sees of the main window's input before anybody else.
struct TMessage {
    // MenuIdle comes when a key has gone down while a menu is open.
    enum class Kind { KeyDown, Command, MouseMove, InitMenu, MenuIdle };

    Kind What;
    TKeyEvent Key;
    int Command = 0;
};
