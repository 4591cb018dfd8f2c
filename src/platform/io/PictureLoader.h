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
    /// The load option for a frame that the picture fills, upright: the middle part that has the frame's
    /// aspect is scaled to the frame, and what lies beyond is cut off evenly on either side. No step of the
    /// decoding takes more than the picture's own pixels and the frame's. With this set, the maximum size is
    /// not used. None by default.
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
