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
    starting.stop();
    if (loader)
        loader->close();
    address.clear();
    show(texture);
}

void ImageLoader::setSource(const QString& newAddress)
{
    setSource(Texture());
    if (!newAddress.isEmpty())
        startLoading(newAddress, &Loader::load);
}

void ImageLoader::setWebSource(const QString& newAddress)
{
    setSource(Texture());
    if (!newAddress.isEmpty())
        startLoading(newAddress, &Loader::loadFromWeb);
}

void ImageLoader::setTextureScale(double scale)
{
    textureScale = scale;
    measureChanged();
}

void ImageLoader::setFrame(QSize size)
{
    frame = size;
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

void ImageLoader::startLoading(const QString& newAddress, void (Loader::*load)(const QString&))
{
    address = newAddress;
    if (!loader) {
        loader = new PictureLoader(this);
        loader->addEventListener(Event::COMPLETE, this, [this] {
            show(Texture::fromImage(loader->picture()));
            dispatchEventWith(Event::COMPLETE);
        });
        loader->addEventListener(Event::IO_ERROR, this, [this] { dispatchEventWith(Event::IO_ERROR); });
    }
    // A list row is given one record after another while the list measures its rows, and only the last
    // stays: the load waits until the call is over, so that a source that is replaced at once costs nothing.
    starting.start(0, [this, load] {
        loader->setFillSize(frame);
        (loader->*load)(address);
    });
}

void ImageLoader::show(const Texture& texture)
{
    if (texture == image->texture())
        return;
    image->setTexture(texture);
    measureChanged();
}
