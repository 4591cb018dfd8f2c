/*
 * Reads and writes whole files, and turns a failure to open or write one into an exception.
 */
#include "Files.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // `QSaveFile` writes to a temporary file that replaces the target only in `commit`, so a
    // failed write leaves the old file whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail("cannot write " + path + ": " + file.errorString());
}

void writePicture(const QString& path, const QImage& picture)
{
    if (!picture.save(path + ".png"))
        fail("cannot write " + path + ".png");

    const QImage pixels = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    QDataStream end(&bytes, QIODevice::Append);
    // Two big-endian 32-bit integers, so a 2x1 picture takes 8 bytes of pixels and 8 of size.
    end << pixels.size();
    writeFile(path + ".rgba", bytes);
}
