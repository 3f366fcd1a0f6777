// The screen, the pointer, the keyboard and the clock.
#pragma once

#include "platform/drawing/Geometry.h"

#include <cstdint>

// The standard cursors; any other number is an image of the program.
namespace Cursor {
constexpr int Arrow = -1;
constexpr int IBeam = -2;
} // namespace Cursor

// A dialog unit is a quarter of this width and an eighth of this height.
constexpr TSize DialogBaseUnits{8, 16};
constexpr int ScrollBarThickness = 16;

constexpr int DialogUnitsX(int units) {
    return MulDiv(units, DialogBaseUnits.Width, 4);
}

constexpr int DialogUnitsY(int units) {
    return MulDiv(units, DialogBaseUnits.Height, 8);
}

TRect ScreenRect();
// A place of this size beside the other window that covers none of it: to its right, else to its
// left, and narrowed down to the least width if it must be. Where even that does not fit, it goes to
// the roomier side's edge of the screen.
TRect PlaceBeside(const TRect& other, TSize size, int leastWidth, const TRect& screen);
TPoint GetCursorPos();
// One cursor over all of the program's windows, until Cursor::Arrow gives each its own again.
void SetApplicationCursor(int cursor);
void MessageBeep();
// How often the program has beeped so far, heard or not.
int MessageBeepCount();

struct TKeyboardState {
    bool F1Down = false;
    bool CapsLock = false;
    bool NumLock = false;
    bool ScrollLock = false;
    bool Overtype = false;
};

const TKeyboardState& KeyboardState();

// As if Enter were pressed in the menu that is open.
void ChooseHighlightedMenuItem();

// The hook sees every key go down and up. Null removes it.
void SetKeyboardHook(void (*hook)());

// Milliseconds. It stands still while one event is handled.
std::uint32_t GetTickCount();
