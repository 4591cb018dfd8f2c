#include "PackedAtlas.h"

#include "Packing.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace {

/// Wide enough that filtering stays clear of the neighbours down to an eighth of the size.
constexpr int kGutter = 8;

/// Cells are multiples of the gutter, so that no pixel of the first mipmaps straddles two of them.
int roundUp(int length)
{
    return (length + kGutter - 1) / kGutter * kGutter;
}

int atlasWidth(const std::vector<QSize>& cells)
{
    int width = 0;
    int area = 0;
    for (const QSize& cell : cells) {
        width = std::max(width, cell.width());
        area += cell.width() * cell.height();
    }
    return std::max(width, roundUp(int(std::sqrt(area))));
}

/// Repeats the sprite's outermost pixels across its gutter, so that skins and tiles keep solid edges.
void fillCell(QImage& picture, const QRect& cell, const QImage& sprite)
{
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QPoint source(std::clamp(x - kGutter, 0, sprite.width() - 1),
                                std::clamp(y - kGutter, 0, sprite.height() - 1));
            picture.setPixel(cell.x() + x, cell.y() + y, sprite.pixel(source));
        }
    }
}

} // namespace

PackedAtlas::PackedAtlas(const Sprites& sprites, const QString& imagePath)
{
    std::vector<QSize> sizes;
    for (const auto& [name, sprite] : sprites)
        sizes.emplace_back(roundUp(sprite.width()) + 2 * kGutter, roundUp(sprite.height()) + 2 * kGutter);
    const std::vector<QRect> cells = packBoxes(sizes, atlasWidth(sizes));

    QRect bounds;
    for (const QRect& cell : cells)
        bounds |= cell;
    picture = QImage(bounds.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);

    QXmlStreamWriter xml(&table);
    xml.setAutoFormatting(true);
    xml.writeStartElement("TextureAtlas");
    xml.writeAttribute("imagePath", imagePath);
    auto cell = cells.begin();
    for (const auto& [name, sprite] : sprites) {
        fillCell(picture, *cell, sprite.convertToFormat(picture.format()));
        xml.writeEmptyElement("SubTexture");
        xml.writeAttribute("name", name);
        xml.writeAttribute("x", QString::number(cell->x() + kGutter));
        xml.writeAttribute("y", QString::number(cell->y() + kGutter));
        xml.writeAttribute("width", QString::number(sprite.width()));
        xml.writeAttribute("height", QString::number(sprite.height()));
        xml.writeAttribute("pivotX", "0");
        xml.writeAttribute("pivotY", "0");
        ++cell;
    }
    xml.writeEndDocument();
}
