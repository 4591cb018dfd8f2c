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

    /// What the last completed load brought.
    QImage picture() const { return image; }

protected:
    QString accept(const QByteArray& bytes) override;

private:
    QSize maximumSize;
    QImage image;
};
