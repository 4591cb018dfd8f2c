#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// Stops the build with a reason, by throwing `std::runtime_error`. The functions below fail this way too.
[[noreturn]] void fail(const QString& reason);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
/// Writes `path`.png, to be looked at, and `path`.rgba, which the program embeds: the pixels as the
/// graphics card takes them, followed by their `QSize`. That unpacks several times faster than a PNG.
void writePicture(const QString& path, const QImage& picture);
