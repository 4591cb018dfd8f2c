/*
 * Draws a texture as three by three patches, cut at matching lines in the texture and on the
 * display. `Cuts` works out the lines for one axis, and `rebuild` pairs those of both axes into
 * patches for the current size and colours.
 */
#include "platform/kit/Scale9Image.h"

namespace {

/// The four cuts along one side, in the texture and on the display.
struct Cuts {
    Cuts(int textureLength, int gridStart, int gridLength, double length, double scale)
    {
        const int gridEnd = gridStart + gridLength;
        const int corners = textureLength - gridLength;
        // For a texture of 30 with its grid from 10 to 20, at scale 1, a length of 100 is cut at
        // 10 and 90, while a length of 10 halves the corners and leaves the middle no room.
        // Without corners there is nothing to divide by.
        const double fitted = corners > 0 ? std::min(scale, length / corners) : scale;
        source = {0, double(gridStart), double(gridEnd), double(textureLength)};
        drawn = {0, gridStart * fitted, length - (textureLength - gridEnd) * fitted, length};
    }

    std::array<double, 4> source;
    std::array<double, 4> drawn;
};

} // namespace

Scale9Image::Scale9Image(Scale9Textures textures, double textureScale)
    : Quad(QSizeF(textures.texture.region().size()) * textureScale)
    , skin(std::move(textures))
    , textureScale(textureScale)
{
    // The base constructor cannot reach this override, so the first patches are made here.
    Scale9Image::rebuild();
}

void Scale9Image::rebuild()
{
    if (skin.texture.isNull())
        return;
    const QSize pixels = skin.texture.region().size();
    const Cuts x(pixels.width(), skin.grid.x(), skin.grid.width(), size.width(), textureScale);
    const Cuts y(pixels.height(), skin.grid.y(), skin.grid.height(), size.height(), textureScale);

    std::vector<Patch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& across, const auto& down) {
                return QRectF(QPointF(across[column], down[row]), QPointF(across[column + 1], down[row + 1]));
            };
            patches.push_back({cell(x.drawn, y.drawn), cell(x.source, y.source), colors});
        }
    }
    show(skin.texture, std::move(patches));
}
