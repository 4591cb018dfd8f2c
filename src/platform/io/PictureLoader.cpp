#include "platform/io/PictureLoader.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Only formats that are nothing but pixels: a vector drawing can point at other files, and the reader would
// fetch them from this device.
const QByteArrayList kRasterFormats = {"png", "jpeg", "jpg", "gif", "webp"};

} // namespace

QString PictureLoader::accept(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!kRasterFormats.contains(reader.format()))
        return "not a picture";

    // A small file can describe a huge picture, so its size is checked before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isEmpty())
        return "not a picture";
    if (size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        return "the picture is too large";
    if (!fillSize.isEmpty()) {
        const QSize covering = size.scaled(fillSize, Qt::KeepAspectRatioByExpanding).expandedTo(fillSize);
        reader.setScaledSize(covering);
        reader.setScaledClipRect(QRect(
            QPoint((covering.width() - fillSize.width()) / 2, (covering.height() - fillSize.height()) / 2),
            fillSize));
    } else if (!maximumSize.isEmpty() && size.boundedTo(maximumSize) != size) {
        reader.setScaledSize(size.scaled(maximumSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }

    const QImage decoded = reader.read();
    if (decoded.isNull())
        return reader.errorString();
    image = decoded;
    return {};
}
