#pragma once

#include "platform/io/Loader.h"

#include <QImage>

/// Loads and decodes a picture: a PNG, JPEG, GIF or WebP file, as its bytes say. Anything else, or an
/// absurdly large picture, is an I/O error.
class PictureLoader : public Loader {
public:
    static constexpr int MAX_SIDE = 4096;

    using Loader::Loader;

    /// The load option: a picture larger than this is scaled down to fit in it. None by default.
    void setMaximumSize(QSize size) { maximumSize = size; }
    /// The load option for a frame that the picture fills: it is decoded at the size that covers the frame
    /// with the picture's own aspect, and what lies beyond the frame is cut off evenly on either side. With
    /// this set, the maximum size is not used. None by default.
    void setFillSize(QSize size) { fillSize = size; }

    /// What the last completed load brought.
    QImage picture() const { return image; }

protected:
    QString accept(const QByteArray& bytes) override;

private:
    QSize maximumSize;
    QSize fillSize;
    QImage image;
};
