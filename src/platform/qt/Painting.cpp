/*
 * Turns font descriptions and image numbers into Qt's fonts, pixmaps and icons, and keeps the
 * results. RealFont looks in its cache and has MakeFont settle family, size and hinting for screen
 * or print. RenderImage draws a module's SVG at the size and pixel ratio asked for, and LoadIcon
 * gathers its pixmaps into an icon. The font and icon caches are static, so post routines empty
 * them while Qt's application object is being destroyed; Qt manages the pixmap cache itself.
 */
#include "platform/qt/Painting.h"

#include "platform/qt/Convert.h"
#include "platform/system/Text.h"
#include "platform/window/TApplication.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <map>

namespace {

constexpr int DefaultPoints = 8;
constexpr int LargestScreenFont = 200;
// Print sizes are in HiEnglish units, so this is four inches.
constexpr int LargestPrintFont = 4 * HiEnglishPerInch;

// Left alone, "MS Sans Serif" would become the much wider DejaVu Sans.
QString Family(const std::string& face) {
    // An installed face is used as it is; only a missing one is replaced.
    const bool isSwiss = EqualsIgnoreCase(face, "Arial") || EqualsIgnoreCase(face, "MS Sans Serif");
    return isSwiss && !QFontDatabase::hasFamily(ToQt(face)) ? "Liberation Sans" : ToQt(face);
}

QFont MakeFont(const TFont& description, TMapMode mode) {
    const bool forPrint = mode == TMapMode::HiEnglish;
    QFont font(Family(description.Face));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(description.Weight > FontWeight::Normal);
    font.setItalic(description.Italic);
    font.setKerning(false);
    // Unhinted text has the same width at every resolution, so a page is printed as it was measured.
    if (forPrint)
        font.setHintingPreference(QFont::PreferNoHinting);

    const int fallback =
        MulDiv(forPrint ? HiEnglishPerInch : ScreenPixelsPerInch, DefaultPoints, PointsPerInch);
    // A height of 0 asks for the default size. The sign is dropped here and decides below what the
    // height measures.
    const int size = std::min(description.Height != 0 ? std::abs(description.Height) : fallback,
                              forPrint ? LargestPrintFont : LargestScreenFont);
    font.setPixelSize(size);
    // A positive height is that of the whole line, a negative one that of the characters alone.
    // For 20, if the font set at 20 pixels is 25 high, the size becomes 20 * 20 / 25 = 16.
    if (description.Height > 0)
        font.setPixelSize(std::max(1, size * size / std::max(1, QFontMetrics(font).height())));
    return font;
}

void TurnGray(QImage& image) {
    constexpr int opacityPercent = 40;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int gray = qGray(pixel);
            // Opacity is scaled and not set, so an opaque 255 becomes 102 and clear pixels stay
            // clear.
            image.setPixel(x, y, qRgba(gray, gray, gray, qAlpha(pixel) * opacityPercent / 100));
        }
}

} // namespace

// The reference stays good until the application ends: a map does not move its entries, and none
// is removed before then.
const TRealFont& RealFont(const TFont& font, TMapMode mode) {
    static std::map<std::pair<TFont, TMapMode>, TRealFont> cache;
    auto entry = cache.find({font, mode});
    if (entry == cache.end()) {
        if (cache.empty())
            qAddPostRoutine([] { cache.clear(); });
        const QFont real = MakeFont(font, mode);
        entry = cache.try_emplace({font, mode}, TRealFont{real, QFontMetricsF(real)}).first;
    }
    return entry->second;
}

QPixmap RenderImage(int imageId, QSize size, qreal pixelRatio, bool grayed) {
    // Every argument changes the picture, so each must be part of the key.
    const QString key =
        QString::asprintf("%d %dx%d %g %d", imageId, size.width(), size.height(), pixelRatio, grayed);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const std::string_view drawing = TApplication::Get().Module.LoadImage(imageId);
    // A 16x16 image at ratio 2 is drawn with 32x32 pixels, and the ratio set on the pixmap makes
    // it take up 16x16 again.
    QImage image(size * pixelRatio, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The painter lives only as long as this statement, so it has let go of the image before the
    // pixels are changed or copied. A missing drawing leaves the image transparent, and that is
    // cached too.
    if (QPainter painter; !drawing.empty() && painter.begin(&image))
        QSvgRenderer(QByteArray(drawing.data(), std::ssize(drawing))).render(&painter);
    if (grayed)
        TurnGray(image);

    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon LoadIcon(int imageId) {
    static std::map<int, QIcon> icons;
    if (icons.empty())
        qAddPostRoutine([] { icons.clear(); });
    QIcon& icon = icons[imageId];
    // A new entry starts as a null icon and is filled once, in three sizes for Qt to choose from.
    if (icon.isNull())
        for (const int size : {16, 32, 64})
            icon.addPixmap(RenderImage(imageId, {size, size}, 1, false));
    return icon;
}
