/*
 * Shows a texture in an Image child, either given directly or decoded by a PictureLoader that is
 * made for the first load and then reused. Each new source first drops the old load, address and
 * picture. When a load completes, its picture becomes the texture, which changes the measured
 * size, and draw stretches the image over the padded box.
 */
#include "platform/kit/ImageLoader.h"

#include "platform/io/PictureLoader.h"

ImageLoader::ImageLoader(const Texture& texture, double textureScale)
    : image(add<Image>(texture))
    , textureScale(textureScale)
{
    image->setTouchable(false);
}

void ImageLoader::setSource(const Texture& texture)
{
    if (loader)
        loader->close();
    address.clear();
    show(texture);
}

void ImageLoader::setSource(const QString& newAddress)
{
    // Calls the Texture overload, which closes the loader and blanks the image, so the old picture
    // does not stay up under the new address.
    setSource(Texture());
    if (!newAddress.isEmpty())
        startLoading(newAddress).load(newAddress);
}

void ImageLoader::setWebSource(const QString& newAddress)
{
    setSource(Texture());
    if (!newAddress.isEmpty())
        startLoading(newAddress).loadFromWeb(newAddress);
}

void ImageLoader::setTextureScale(double scale)
{
    textureScale = scale;
    measureChanged();
}

void ImageLoader::setFrame(QSize size)
{
    frame = size;
    // Without a loader yet, startLoading passes the frame on when it makes one.
    if (loader)
        loader->setFillSize(frame);
    setSize(size.width(), size.height());
}

void ImageLoader::draw()
{
    const QRectF box = localBounds().marginsRemoved(padding());
    image->setPosition(box.x(), box.y());
    image->setSize(box.width(), box.height());
}

QSizeF ImageLoader::measure() const
{
    return (texture().size() * textureScale).grownBy(padding());
}

PictureLoader& ImageLoader::startLoading(const QString& newAddress)
{
    address = newAddress;
    if (loader)
        return *loader;
    // The listeners are added once, together with the loader; adding them for each load would send
    // every event several times.
    loader = new PictureLoader(this);
    loader->setFillSize(frame);
    loader->addEventListener(Event::COMPLETE, this, [this] {
        // Shown before the event goes out, so that a listener already finds the new texture.
        show(Texture::fromImage(loader->picture()));
        dispatchEventWith(Event::COMPLETE);
    });
    loader->addEventListener(Event::IO_ERROR, this, [this] { dispatchEventWith(Event::IO_ERROR); });
    return *loader;
}

void ImageLoader::show(const Texture& texture)
{
    if (texture == image->texture())
        return;
    image->setTexture(texture);
    measureChanged();
}
