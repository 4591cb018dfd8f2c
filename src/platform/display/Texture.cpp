/*
 * Makes light handles to a shared page of pixels, so that regions and rescaled copies duplicate no
 * image data.
 */
#include "platform/display/Texture.h"

#include "platform/display/render/TexturePage.h"

Texture Texture::fromImage(const QImage& image, double scale)
{
    if (image.isNull())
        return {};
    Texture texture;
    texture.sharedPage = std::make_shared<TexturePage>(image);
    texture.pixels = image.rect();
    texture.pixelScale = scale;
    return texture;
}

Texture Texture::subTexture(const QRect& region) const
{
    Texture part = *this;
    // Region (5, 5) of a texture lying at (100, 40) becomes (105, 45) on the page.
    part.pixels = region.translated(pixels.topLeft());
    return part;
}

Texture Texture::withScale(double scale) const
{
    Texture scaled = *this;
    scaled.pixelScale = scale;
    return scaled;
}
