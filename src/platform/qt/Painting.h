// Qt's side of drawing: the painter behind a device context, fonts and images.
#pragma once

#include "platform/drawing/TDC.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>

struct TSurface {
    QPainter& Painter;
};

struct TRealFont {
    QFont Font;
    QFontMetricsF Metrics;
};

const TRealFont& RealFont(const TFont& font, TMapMode mode = TMapMode::Pixels);

QPixmap RenderImage(int imageId, QSize size, qreal pixelRatio, bool grayed);
QIcon LoadIcon(int imageId);
