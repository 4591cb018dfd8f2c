/*
 * Covers its area with copies of one texture, row by row, as a single list of patches.
 */
#include "platform/kit/TiledImage.h"

TiledImage::TiledImage(const Texture& texture, double width, double height)
    : Quad(QSizeF(width, height))
    , tile(texture)
{
    // The base constructor cannot reach this override.
    TiledImage::rebuild();
}

void TiledImage::rebuild()
{
    // An empty step would never advance the loops.
    const QSize step = tile.region().size();
    if (step.isEmpty())
        return;
    std::vector<Patch> patches;
    for (int y = 0; y < size.height(); y += step.height()) {
        for (int x = 0; x < size.width(); x += step.width()) {
            // At width 250, tiles of 100 end with one of 50, cropped rather than squeezed.
            const QRectF box = QRectF(QPointF(x, y), step) & localBounds();
            patches.push_back({box, QRectF(QPointF(), box.size()), colors});
        }
    }
    show(tile, std::move(patches));
}
