// What the grid and its editors share: their start-up, the look they take, and raised edges.
#pragma once

#include "platform/drawing/TDC.h"

inline bool NewShellLook = false;

// Reads the language and the host's version. It runs before anything else.
void InitGridKit();
bool HasThreeDLook();

// Nested one-pixel frames, light at the top and left. The second form's corners are inclusive.
void Draw3dFrame(TDC& dc, const TRect& rect, int rings, TColor light, TColor dark);
void Draw3dFrame(TDC& dc, int x, int y, int x2, int y2, int rings, TColor light, TColor dark);
