// A device context: text measuring and drawing on a window or a page.
//
// Drawing only takes place inside a window's Paint and a printout's PrintPage. Any other context
// measures; one that is made for a window asks it to repaint when it is drawn on.
// Text is drawn without a background, and a line leaves out its last point.
#pragma once

#include "platform/drawing/Geometry.h"
#include "platform/drawing/Tools.h"

#include <initializer_list>
#include <string_view>

struct TSurface;
class TWindow;

// HiEnglish is the printer's: a unit is a thousandth of an inch and y points upward.
enum class TMapMode { Pixels, HiEnglish };
constexpr int HiEnglishPerInch = 1000;

enum class TAlign { Left, Center, Right };

struct TTextFormat {
    TAlign Align = TAlign::Left;
    bool VCenter = false;
    bool WordBreak = false;
    bool Ellipsis = false;
};

class TDC {
public:
    explicit TDC(TFont font = {});
    explicit TDC(TWindow& window);
    TDC(TSurface& surface, TMapMode mode);

    void SelectFont(const TFont& font) { Font = font; }
    const TFont& GetFont() const { return Font; }
    TTextMetrics GetTextMetrics() const;
    // The widest Windows-1252 character.
    int GetMaxCharWidth() const;
    int GetTextWidth(std::string_view text) const;
    std::string GetTextFace() const;

    void SetTextColor(TColor color) { TextColor = color; }
    void TextOut(TPoint topLeft, std::string_view text);
    // Clipped to the rectangle.
    void DrawText(std::string_view text, const TRect& rect, TTextFormat format);

    void SelectPen(TPen pen) { Pen = pen; }
    void RestorePen() { Pen = {}; }
    void Line(TPoint from, TPoint to);
    void Polyline(std::initializer_list<TPoint> points);

    void FillRect(const TRect& rect, TBrush brush);
    void FillRect(const TRect& rect, TColor color) { FillRect(rect, TBrush{color}); }
    void FrameRect(const TRect& rect, TColor color);
    void InvertRect(const TRect& rect);
    // A rectangle whose corners are quarters of a circle of the given diameter.
    void RoundRect(const TRect& rect, int diameter, TBrush brush, std::optional<TColor> outline);
    void DrawImage(int imageId, const TRect& rect, bool grayed = false);

    // Narrows the clip for as long as it lives.
    class Clip {
    public:
        Clip(TDC& dc, const TRect& rect);
        Clip(const Clip&) = delete;
        ~Clip();

        void Exclude(const TRect& rect);

    private:
        TSurface* Surface;
    };

private:
    bool CanDraw();
    TPoint Downward(TPoint point) const;

    TSurface* Surface = nullptr;
    TWindow* Window = nullptr;
    TMapMode Mode = TMapMode::Pixels;
    TFont Font;
    TPen Pen;
    TColor TextColor;
};
