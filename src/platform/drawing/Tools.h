// What drawing is done with: colours, pens, brushes and fonts, all plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TColor {
    std::uint8_t Red = 0, Green = 0, Blue = 0;

    bool operator==(const TColor&) const = default;
};

namespace Color {
constexpr TColor Black{0, 0, 0};
constexpr TColor Gray{128, 128, 128};
constexpr TColor LightGray{192, 192, 192};
constexpr TColor White{255, 255, 255};
constexpr TColor Blue{0, 0, 255};
} // namespace Color

// One light palette whatever the desktop's theme, because the program draws fixed blue and black text.
namespace SysColor {
constexpr TColor Window = Color::White;
constexpr TColor WindowText = Color::Black;
constexpr TColor WindowFrame{105, 109, 115};
constexpr TColor BtnFace{240, 240, 240};
constexpr TColor BtnText = Color::Black;
constexpr TColor BtnHighlight = Color::White;
constexpr TColor BtnShadow{176, 178, 182};
constexpr TColor GrayText{140, 140, 140};
constexpr TColor Highlight{42, 108, 190};
constexpr TColor HighlightText = Color::White;
constexpr TColor AppWorkspace{166, 172, 181};
} // namespace SysColor

struct TPen {
    TColor Color;
    // In logical units; 0 is the thinnest line that shows well on the device.
    int Width = 0;
};

struct TBrush {
    enum class Pattern { Solid, Checkerboard };

    TColor Color;
    // A checkerboard leaves every other pixel as it is.
    Pattern Fill = Pattern::Solid;

    bool operator==(const TBrush&) const = default;
};

constexpr int ScreenPixelsPerInch = 96;
constexpr int PointsPerInch = 72;

namespace FontWeight {
constexpr int Normal = 400;
constexpr int Bold = 700;
} // namespace FontWeight

struct TFont {
    std::string Face = "MS Sans Serif";
    // In logical units: negative for the characters' height, positive for the line's, 0 for the default.
    int Height = 0;
    int Weight = FontWeight::Normal;
    bool Italic = false;

    static TFont OfPoints(std::string face, int points, int weight = FontWeight::Normal,
                          int unitsPerInch = ScreenPixelsPerInch);

    auto operator<=>(const TFont&) const = default;
};

struct TTextMetrics {
    int tmHeight = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    // From the top of a line to its baseline
    int tmAscent = 0;

    int LineHeight() const { return tmHeight + tmExternalLeading; }
};
