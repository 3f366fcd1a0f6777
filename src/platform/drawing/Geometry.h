// Points, sizes and rectangles. A rectangle excludes its right and bottom edges.
#pragma once

#include <algorithm>

struct TPoint {
    int X = 0, Y = 0;

    TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
    TPoint operator-(TPoint other) const { return {X - other.X, Y - other.Y}; }
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0, Height = 0;

    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr TRect At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
    static constexpr TRect At(TPoint at, TSize size) { return At(at.X, at.Y, size.Width, size.Height); }

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    TSize Size() const { return {Width(), Height()}; }
    TPoint TopLeft() const { return {Left, Top}; }

    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    // Rectangles that merely share an edge do not touch: 0 to 10 and 10 to 20 fail at 10 < 10.
    bool Touches(const TRect& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }

    TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    // Each side moves, so the width grows by twice dx. Negative amounts shrink the rectangle, with
    // no stop at zero size.
    TRect Inflated(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    // Both halves round down separately: a width of 5 within 10 starts at 5 - 2 = 3. A larger size
    // overhangs on both sides.
    TRect Centered(TSize size) const {
        return At({Left + Width() / 2 - size.Width / 2, Top + Height() / 2 - size.Height / 2}, size);
    }

    bool operator==(const TRect&) const = default;
};

// a * b / c, rounded to the nearest; c is positive.
constexpr int MulDiv(int a, int b, int c) {
    // Widened first, since the product of two ints may not fit an int.
    const long long product = static_cast<long long>(a) * b;
    // Division cuts towards zero, so half of c is added with the product's sign: 7 / 2 gives 8 / 2
    // = 4, and -7 / 2 gives -8 / 2 = -4.
    return static_cast<int>((product + (product < 0 ? -c : c) / 2) / c);
}
