/*
 * Renders an SVG once to a small thumbnail and finds the rectangle that holds its ink. That
 * rectangle then serves the other steps: it bounds the search for the main colour, sets the scale
 * and position when the drawing is painted, and cuts out the outline for the shadow. The final
 * painting renders the SVG again at full size, so the thumbnail's low resolution shows only in the
 * blurred shadow.
 */
#include "Drawing.h"

#include <QPainter>

#include <algorithm>
#include <map>

namespace {

constexpr QSize kThumbnailSize(280, 200);
/// A drawing that is small on its page is enlarged only so far, to keep its strokes like the others'.
constexpr double kWidestPage = 760;

QRect inkOf(const QImage& image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Faint pixels do not count as ink, so a soft edge does not widen the box. An image
            // without ink leaves the rectangle empty.
            if (qAlpha(line[x]) > 100 && !inked.contains(x, y))
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

/// Blurs by losing detail in a small copy, which is then enlarged in steps to hide its pixels.
QImage blurred(const QImage& image, int radius)
{
    // A width of 376 with radius 20 shrinks to 19, then grows through 32, 54, 92, 156 and 265
    // until it passes 376. The result can be larger than the input, so the caller has to draw it
    // into a rectangle of the intended size.
    QImage result = image.scaled(image.size() / radius, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    while (result.width() < image.width())
        result = result.scaled(result.size() * 1.7, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return result;
}

} // namespace

Drawing::Drawing(const QByteArray& svg)
    : renderer(svg)
    , thumbnail(kThumbnailSize, QImage::Format_ARGB32_Premultiplied)
{
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    renderer.render(&painter);
    painter.end();
    ink = inkOf(thumbnail);
}

QColor Drawing::mainColour() const
{
    // Hues fall into groups of 20 degrees, so 35 goes to group 1 with 20 to 39. Greys, whose hue
    // is -1, are dropped by the saturation test.
    std::map<int, QList<QColor>> byHue;
    for (int y = ink.top(); y <= ink.bottom(); y += 3) {
        for (int x = ink.left(); x <= ink.right(); x += 3) {
            const QColor colour = thumbnail.pixelColor(x, y);
            // Sky blue is the bowl or the label, never the food.
            const bool isBlue = colour.hue() > 150 && colour.hue() < 218;
            if (colour.alpha() == 255 && colour.saturation() > 110 && colour.value() > 90 && !isBlue)
                byHue[colour.hue() / 20] << colour;
        }
    }
    const auto commonest = std::ranges::max_element(byHue, {}, [](auto& hue) { return hue.second.size(); });
    // Only one pixel in nine is sampled, so 150 samples stand for about 1350 pixels of the
    // thumbnail.
    if (commonest == byHue.end() || commonest->second.size() < 150)
        return {};
    QList<QColor>& colours = commonest->second;
    std::stable_sort(colours.begin(), colours.end(),
                     [](const QColor& a, const QColor& b) { return a.lightness() < b.lightness(); });
    // This takes a colour somewhat lighter than the middle one: of 150 colours sorted from dark to
    // light, the one at index 100.
    return colours[colours.size() * 2 / 3];
}

void Drawing::stand(QPainter& painter, const QRectF& box, const QColor& shadow)
{
    // The tightest limit wins. Ink of 100 by 100 in a box of 540 by 400 allows 5.4, 4 and 760 /
    // 280 = 2.71, so it is painted 271 pixels wide.
    const double scale = std::min(
        {box.width() / ink.width(), box.height() / ink.height(), kWidestPage / kThumbnailSize.width()});
    const QSizeF size = QSizeF(ink.size()) * scale;
    const QRectF place({box.center().x() - size.width() / 2, box.bottom() - size.height()}, size);
    paintShadow(painter, place, shadow);

    painter.save();
    // The whole page is rendered, shifted so that its ink lands on the place. With ink at (40, 30)
    // and scale 2, the page starts 80 to the left of the place and 60 above it.
    renderer.render(&painter,
                    {place.topLeft() - QPointF(ink.topLeft()) * scale, QSizeF(kThumbnailSize) * scale});
    painter.restore();
}

void Drawing::paintShadow(QPainter& painter, const QRectF& place, const QColor& colour) const
{
    // The outline pressed flat onto the table: once wide and faint, once close and darker.
    struct Layer {
        double height;
        double drop;
        int blur;
        double opacity;
    };
    // The margin gives the blur room to spread beyond the outline.
    constexpr int kMargin = 48;
    for (const Layer layer : {Layer{0.36, 0.036, 20, 0.3}, Layer{0.3, 0.012, 7, 0.24}}) {
        const QSizeF flat(place.width(), place.height() * layer.height);
        QImage shadow(flat.toSize() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter flattener(&shadow);
        flattener.setRenderHint(QPainter::SmoothPixmapTransform);
        flattener.drawImage(QRectF({kMargin, kMargin}, flat), thumbnail, ink);
        // SourceIn keeps the outline's alpha and replaces its colours with the fade, which is
        // clear at the far edge and reaches the full colour at 70% of the depth.
        flattener.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QLinearGradient fade(0, kMargin, 0, kMargin + flat.height() * 0.7);
        fade.setStops({{0, QColor(colour.red(), colour.green(), colour.blue(), 0)}, {1, colour}});
        flattener.fillRect(shadow.rect(), fade);
        flattener.end();

        // For a drawing 500 high, the wide layer is 180 high and drops 18, so it reaches from 162
        // above the bottom edge to 18 below it.
        const double drop = place.height() * layer.drop;
        const QPointF corner(place.left() + drop - kMargin, place.bottom() + drop - flat.height() - kMargin);
        painter.setOpacity(layer.opacity);
        painter.drawImage(QRectF(corner, shadow.size()), blurred(shadow, layer.blur));
    }
    painter.setOpacity(1);
}
