/*
 * Draws and measures text, and draws lines, boxes and images, in screen pixels or printer units.
 * Drawing passes through CanDraw, which needs a surface with an active painter, while measuring
 * gets by with Font and Mode, which RealFont turns into a Qt font. Straight thin screen lines,
 * frames and inversion all end in FillRect, so they cover the same pixels as a fill would. Clip
 * brackets the painter's state between its constructor and destructor.
 */
#include "platform/drawing/TDC.h"

#include "platform/qt/Convert.h"
#include "platform/qt/Painting.h"
#include "platform/system/Text.h"
#include "platform/window/TWindow.h"

#include <QBitmap>

#include <climits>

namespace {

// A printer's own thinnest line, one dot, can hardly be seen.
constexpr int ThinnestPrintedLine = 6;

QBrush ToQt(TBrush brush) {
    return {::ToQt(brush.Color), brush.Fill == TBrush::Pattern::Solid ? Qt::SolidPattern : Qt::Dense4Pattern};
}

int QtFlags(TTextFormat format) {
    // Indexed by TAlign's value, so the entries must keep the enumeration's order.
    constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    return int{horizontal[static_cast<int>(format.Align)]} | int{Qt::AlignTop} |
           int{format.WordBreak ? Qt::TextWordWrap : Qt::TextSingleLine};
}

// The pixels from one coordinate up to, but without, the other.
std::pair<int, int> Stretch(int from, int to) {
    // Going forward, 2 to 5 gives {2, 5}, the pixels 2, 3 and 4. Going back, 5 to 2 gives {3, 6},
    // the pixels 5, 4 and 3, so the start is still drawn and the end left out. Equal coordinates,
    // 4 and 4, give {4, 5}, which makes the line one pixel thick.
    return from < to ? std::pair{from, to} : std::pair{std::min(from, to + 1), from + 1};
}

} // namespace

TDC::TDC(TFont font) : Font(std::move(font)) {}

TDC::TDC(TWindow& window) : Window(&window), Font(window.GetFont()) {}

TDC::TDC(TSurface& surface, TMapMode mode) : Surface(&surface), Mode(mode) {}

bool TDC::CanDraw() {
    // A context made for a window has no surface, so the attempt to draw leads to a repaint and
    // nothing else.
    if (Window)
        Window->Invalidate();
    return Surface && Surface->Painter.isActive();
}

TPoint TDC::Downward(TPoint point) const {
    // The painter's y grows downward: half an inch below the origin is -500 for the caller and 500
    // for the painter.
    return {point.X, Mode == TMapMode::HiEnglish ? -point.Y : point.Y};
}

TTextMetrics TDC::GetTextMetrics() const {
    const QFontMetricsF& metrics = RealFont(Font, Mode).Metrics;
    // Ascent and descent are rounded apart so that the height is the sum of whole parts: 10.4 and
    // 2.4 give 12, not 13.
    return {std::max(1, qRound(metrics.ascent()) + qRound(metrics.descent())),
            std::max(0, qRound(metrics.leading())), std::max(1, qRound(metrics.averageCharWidth())),
            qRound(metrics.ascent())};
}

int TDC::GetMaxCharWidth() const {
    int widest = 0;
    // The counter is an int because a char could not pass UCHAR_MAX to end the loop.
    for (int byte = ' '; byte <= UCHAR_MAX; ++byte)
        if (const QChar character = ToQt(FromAnsi(std::string(1, char(byte)))).front(); character.isPrint())
            widest = std::max(widest, qCeil(RealFont(Font, Mode).Metrics.horizontalAdvance(character)));
    return widest;
}

int TDC::GetTextWidth(std::string_view text) const {
    return qCeil(RealFont(Font, Mode).Metrics.horizontalAdvance(ToQt(text)));
}

std::string TDC::GetTextFace() const {
    return FromQt(QFontInfo(RealFont(Font, Mode).Font).family());
}

void TDC::TextOut(TPoint topLeft, std::string_view text) {
    if (!CanDraw())
        return;
    const TRealFont& font = RealFont(Font, Mode);
    Surface->Painter.setFont(font.Font);
    Surface->Painter.setPen(ToQt(TextColor));
    // Qt places text by its baseline, so the ascent is added, after Downward because it counts in
    // the painter's direction.
    Surface->Painter.drawText(ToQt(Downward(topLeft)) + QPoint(0, qRound(font.Metrics.ascent())), ToQt(text));
}

void TDC::DrawText(std::string_view text, const TRect& rect, TTextFormat format) {
    if (text.empty() || !CanDraw())
        return;
    const TRealFont& font = RealFont(Font, Mode);
    const QString shown =
        format.Ellipsis ? font.Metrics.elidedText(ToQt(text), Qt::ElideMiddle, rect.Width()) : ToQt(text);
    TRect line = rect;
    // A 13 pixel line in a height of 20 moves down by 4. A line taller than the rectangle gets a
    // negative shift and sticks out at both ends.
    if (format.VCenter)
        line.Top += (rect.Height() - GetTextMetrics().tmHeight + 1) / 2;
    // Centred on a whole pixel, as an edit centres its text
    if (format.Align == TAlign::Center && !format.WordBreak) {
        // Text that is too wide keeps its start at the left edge. The alignment becomes Left
        // because the shift has already centred it.
        line.Left += std::max(0, (rect.Width() - qRound(font.Metrics.horizontalAdvance(shown))) / 2);
        format.Align = TAlign::Left;
    }
    Surface->Painter.setFont(font.Font);
    Surface->Painter.setPen(ToQt(TextColor));
    Surface->Painter.drawText(ToQt(line), QtFlags(format), shown);
}

void TDC::Line(TPoint from, TPoint to) {
    if (from == to || !CanDraw())
        return;
    // Filled rather than stroked, a screen line covers whole pixels at every scale.
    if (Mode == TMapMode::Pixels && Pen.Width <= 1 && (from.X == to.X || from.Y == to.Y)) {
        // The coordinate that stays the same stretches to one pixel, the line's thickness.
        const auto [left, right] = Stretch(from.X, to.X);
        const auto [top, bottom] = Stretch(from.Y, to.Y);
        FillRect({left, top, right, bottom}, Pen.Color);
        return;
    }
    const int thinnest = Mode == TMapMode::HiEnglish ? ThinnestPrintedLine : 1;
    Surface->Painter.setPen(QPen(ToQt(Pen.Color), std::max(Pen.Width, thinnest)));
    Surface->Painter.drawLine(ToQt(Downward(from)), ToQt(Downward(to)));
}

void TDC::Polyline(std::initializer_list<TPoint> points) {
    // Each segment leaves out its last point and the next one draws it as its start, so the end of
    // the whole line stays undrawn. A single point draws nothing.
    for (const TPoint* point = points.begin(); point + 1 < points.end(); ++point)
        Line(point[0], point[1]);
}

void TDC::FillRect(const TRect& rect, TBrush brush) {
    if (CanDraw())
        Surface->Painter.fillRect(ToQt(rect), ToQt(brush));
}

void TDC::FrameRect(const TRect& rect, TColor color) {
    FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1}, color);
    FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, color);
    FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, color);
    FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, color);
}

void TDC::InvertRect(const TRect& rect) {
    if (!CanDraw())
        return;
    // The difference from white is 255 minus each colour value, so inverting twice brings back the
    // first picture. The mode must be set back, or later drawing would invert too.
    Surface->Painter.setCompositionMode(QPainter::CompositionMode_Difference);
    FillRect(rect, Color::White);
    Surface->Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TDC::RoundRect(const TRect& rect, int diameter, TBrush brush, std::optional<TColor> outline) {
    if (!CanDraw())
        return;
    constexpr qreal halfPixel = 0.5;
    // A pen one pixel wide lies half on each side of its path. For a box from 0 to 10 the path
    // runs from 0.5 to 9.5, and the outline fills the first and the last pixel.
    const qreal inset = outline ? halfPixel : 0;
    QPainter& painter = Surface->Painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, outline.has_value());
    painter.setPen(outline ? QPen(ToQt(*outline), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                           : QPen(Qt::NoPen));
    painter.setBrush(ToQt(brush));
    painter.drawRoundedRect(QRectF(ToQt(rect)).adjusted(inset, inset, -inset, -inset), diameter / 2.0,
                            diameter / 2.0);
    painter.restore();
}

void TDC::DrawImage(int imageId, const TRect& rect, bool grayed) {
    if (!CanDraw())
        return;
    const qreal pixelRatio = Surface->Painter.device()->devicePixelRatio();
    Surface->Painter.drawPixmap(ToQt(rect.TopLeft()),
                                RenderImage(imageId, ToQt(rect).size(), pixelRatio, grayed));
}

// Without a drawable surface the pointer stays null, and the destructor then skips the restore
// that would have no matching save.
TDC::Clip::Clip(TDC& dc, const TRect& rect) : Surface(dc.CanDraw() ? dc.Surface : nullptr) {
    if (!Surface)
        return;
    Surface->Painter.save();
    Surface->Painter.setClipRect(ToQt(rect), Qt::IntersectClip);
}

TDC::Clip::~Clip() {
    if (Surface)
        Surface->Painter.restore();
}

void TDC::Clip::Exclude(const TRect& rect) {
    // Subtracting works because the constructor has already set a clip region to take the
    // rectangle from.
    if (Surface)
        Surface->Painter.setClipRegion(Surface->Painter.clipRegion() - ToQt(rect));
}
