#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// Stops the build with a reason, by throwing `std::runtime_error`. The functions below fail this way too.
[[noreturn]] void fail(const QString& reason);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
void writePicture(const QString& path, const QImage& picture);
