#pragma once

#include "platform/display/Image.h"
#include "platform/kit/Control.h"

class PictureLoader;

/// Shows a texture, or a picture that it loads, at the picture's size times the texture scale, inside its
/// padding. A load ends in `Event::COMPLETE` or `Event::IO_ERROR`; until then nothing is shown.
class ImageLoader : public Control {
public:
    explicit ImageLoader(const Texture& texture = {}, double textureScale = 1);

    /// Each of the three drops a load under way. An empty address shows nothing.
    void setSource(const Texture& texture);
    void setSource(const QString& address);
    /// For an address that came from the network.
    void setWebSource(const QString& address);

    const Texture& texture() const { return image->texture(); }
    /// The address last given, if any.
    const QString& source() const { return address; }
    void setTextureScale(double scale);
    /// Gives the control this size, in pixels of the stage, and fills it with each picture that it loads:
    /// decoded at that size, with its own aspect, and cut to it.
    void setFrame(QSize size);
    /// Multiplies the picture's colours.
    QRgb color() const { return image->color(); }
    void setColor(QRgb color) { image->setColor(color); }

protected:
    void draw() override;
    QSizeF measure() const override;

private:
    PictureLoader& startLoading(const QString& newAddress);
    void show(const Texture& texture);

    Image* image;
    PictureLoader* loader = nullptr;
    QString address;
    double textureScale;
    QSize frame;
};
