#pragma once

#include <QRectF>
#include <QRgb>

#include <array>

/// One rectangle of a mesh.
struct Patch {
    /// Top left, top right, bottom left and bottom right, each 0xAARRGGBB.
    using Colors = std::array<QRgb, 4>;

    /// All four corners in one opaque colour, 0xRRGGBB.
    static Colors solid(QRgb color)
    {
        const QRgb opaque = color | 0xFF000000;
        return {opaque, opaque, opaque, opaque};
    }

    QRectF box;
    /// The part of the mesh's texture that fills the box, in pixels from the texture's corner.
    QRectF source;
    Colors colors;
};
