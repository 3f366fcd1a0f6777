// Window style bits, as given to constructors and written in dialog templates.
#pragma once

using TStyle = unsigned;

namespace Style {
constexpr TStyle None = 0;

constexpr TStyle Hidden = 1U << 0;
constexpr TStyle TabStop = 1U << 1;
// A one-pixel frame outside the client area; for an edit, its own frame.
constexpr TStyle Border = 1U << 2;
// A top-level window without decoration that never takes the focus and is see-through where it
// does not paint.
constexpr TStyle Popup = 1U << 3;
// A control that leaves its looks to Paint.
constexpr TStyle OwnerPaint = 1U << 4;

constexpr TStyle AlignCenter = 1U << 5;
constexpr TStyle AlignRight = 1U << 6;

constexpr TStyle Multiline = 1U << 7;
constexpr TStyle UpperCase = 1U << 8;
constexpr TStyle ReadOnly = 1U << 9;

constexpr TStyle DefaultButton = 1U << 10;

// A combo box without an edit field, and one that draws its list's entries itself.
constexpr TStyle DropDownList = 1U << 11;
constexpr TStyle OwnerDrawItems = 1U << 12;

// Paint covers every pixel, so the window's contents can be scrolled instead of repainted.
constexpr TStyle Opaque = 1U << 13;
} // namespace Style
