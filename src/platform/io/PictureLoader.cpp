#include "platform/io/PictureLoader.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Only formats that are nothing but pixels: a vector drawing can point at other files, and the reader would
// fetch them from this device.
const QByteArrayList kRasterFormats = {"png", "jpeg", "jpg", "gif", "webp"};

// The largest part of a picture of this size that has the frame's aspect, in its middle: what the frame
// shows.
QRect centredPart(QSize size, QSize frame)
{
    QSize part = size;
    if (qint64(size.width()) * frame.height() > qint64(size.height()) * frame.width())
        part.setWidth(int((qint64(size.height()) * frame.width() + frame.height() / 2) / frame.height()));
    else
        part.setHeight(int((qint64(size.width()) * frame.height() + frame.width() / 2) / frame.width()));
    part = part.expandedTo({1, 1});
    // The JPEG reader decodes a part straight at 1/2, 1/4 or 1/8 of its size only when the part's edges lie
    // on that many pixels; the shift stays below one pixel of the frame.
    int step = 8;
    while (step > 1 && (part.width() < frame.width() * step || part.height() < frame.height() * step))
        step /= 2;
    part = QSize(part.width() / step * step, part.height() / step * step);
    const QPoint corner((size.width() - part.width()) / 2 / step * step,
                        (size.height() - part.height()) / 2 / step * step);
    return {corner, part};
}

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
        // The part and the scale are in the file's own orientation: a picture that is turned a quarter after
        // decoding fills the frame turned the other way.
        const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize frame = quarterTurn ? fillSize.transposed() : fillSize;
        if (!reader.supportsOption(QImageIOHandler::ClipRect) && size.width() >= frame.width()
            && size.height() >= frame.height()) {
            // A reader that builds the whole picture anyway shrinks it to cover the frame, and the middle is
            // cut out of that: it spares a copy of the part at the picture's own size.
            const QSize covering = size.scaled(frame, Qt::KeepAspectRatioByExpanding).expandedTo(frame);
            reader.setScaledSize(covering);
            reader.setScaledClipRect(QRect(
                QPoint((covering.width() - frame.width()) / 2, (covering.height() - frame.height()) / 2),
                frame));
        } else {
            // Only the part is decoded and scaled to the frame: scaled whole to cover it, a thin picture
            // would grow without bound.
            reader.setClipRect(centredPart(size, frame));
            reader.setScaledSize(frame);
        }
    } else if (!maximumSize.isEmpty() && size.boundedTo(maximumSize) != size) {
        reader.setScaledSize(size.scaled(maximumSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }

    const QImage decoded = reader.read();
    if (decoded.isNull())
        return reader.errorString();
    image = decoded;
    return {};
}
