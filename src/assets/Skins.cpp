#include "assets/Skins.h"

#include <QDataStream>
#include <QResource>

QString Skins::path(const QString& fileName)
{
    // The linker would drop resources in a static library if nothing named them.
    [[maybe_unused]] static const bool registered = [] {
        Q_INIT_RESOURCE(skins);
        return true;
    }();
    return ":/skins/" + fileName;
}

QByteArray Skins::read(const QString& fileName)
{
    return QResource(path(fileName)).uncompressedData();
}

QImage Skins::picture(const QString& fileName)
{
    QByteArray bytes = read(fileName);
    QSize size;
    QDataStream end(bytes.right(2 * sizeof(qint32)));
    end >> size;
    if (size.isEmpty())
        return {};

    // The picture takes the bytes over, without a copy.
    auto* pixels = new QByteArray(std::move(bytes));
    return QImage(
        reinterpret_cast<uchar*>(pixels->data()), size.width(), size.height(),
        QImage::Format_RGBA8888_Premultiplied, [](void* owned) { delete static_cast<QByteArray*>(owned); },
        pixels);
}
