#include "platform/io/PictureLoader.h"

#include <QBuffer>
#include <QImageReader>

QString PictureLoader::accept(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);

    // A small file can describe a huge picture, so its size is checked before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isEmpty())
        return "not a picture";
    if (size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        return "the picture is too large";
    if (!maximumSize.isEmpty() && size.boundedTo(maximumSize) != size)
        reader.setScaledSize(size.scaled(maximumSize, Qt::KeepAspectRatio).expandedTo({1, 1}));

    const QImage decoded = reader.read();
    if (decoded.isNull())
        return reader.errorString();
    image = decoded;
    return {};
}
