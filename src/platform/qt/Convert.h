// The layer's value types as Qt's, and back.
#pragma once

#include "platform/drawing/Geometry.h"
#include "platform/drawing/Tools.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

inline std::string FromQt(const QString& text) {
    return text.toStdString();
}

inline QPoint ToQt(TPoint point) {
    return {point.X, point.Y};
}

inline TPoint FromQt(QPoint point) {
    return {point.x(), point.y()};
}

inline TSize FromQt(QSize size) {
    return {size.width(), size.height()};
}

inline QRect ToQt(const TRect& rect) {
    // Negative extents are clamped, so a width of -6 gives an empty rectangle at the same corner
    // and not one that reaches back to the left.
    return {rect.Left, rect.Top, std::max(rect.Width(), 0), std::max(rect.Height(), 0)};
}

inline TRect FromQt(const QRect& rect) {
    // Goes by width and height, because QRect::right() is x + width - 1 and would lose a pixel.
    return TRect::At(rect.x(), rect.y(), rect.width(), rect.height());
}

inline QColor ToQt(TColor color) {
    return {color.Red, color.Green, color.Blue};
}
