/*
 * Draws a texture as one patch stretched over the local bounds.
 */
#include "platform/display/Image.h"

Image::Image(const Texture& texture)
    : Quad(texture.size())
    , picture(texture)
{
    // The `Quad` constructor cannot reach this override, so the first patch is made here.
    Image::rebuild();
}

void Image::setTexture(const Texture& texture)
{
    if (picture == texture)
        return;
    picture = texture;
    rebuild();
}

void Image::rebuild()
{
    if (picture.isNull())
        show({}, {});
    else
        show(picture, {{localBounds(), QRectF(QPointF(), picture.region().size()), colors}});
}
