#pragma once

#include <QImage>
#include <QRectF>

#include <memory>

class TexturePage;

/// A picture that can be drawn, or a region of one. Copies and regions share the same pixels.
class Texture {
public:
    Texture() = default;

    /// With `scale` 2 the texture measures half of its pixel size.
    static Texture fromImage(const QImage& image, double scale = 1);
    /// `region` is in pixels from this texture's corner.
    Texture subTexture(const QRect& region) const;
    Texture withScale(double scale) const;

    bool isNull() const { return !sharedPage; }
    double width() const { return pixels.width() / pixelScale; }
    double height() const { return pixels.height() / pixelScale; }
    QSizeF size() const { return {width(), height()}; }

    /// Lets go of the pixels, which are freed once nothing draws them any more.
    void dispose() { *this = {}; }

    const std::shared_ptr<TexturePage>& page() const { return sharedPage; }
    /// Where this texture lies on its page, in pixels.
    QRect region() const { return pixels; }

    bool operator==(const Texture& other) const
    {
        return sharedPage == other.sharedPage && pixels == other.pixels;
    }

private:
    std::shared_ptr<TexturePage> sharedPage;
    QRect pixels;
    double pixelScale = 1;
};
