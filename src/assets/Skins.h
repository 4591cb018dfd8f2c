#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// The files that tools/skins builds into the program.
class Skins {
public:
    Skins() = delete;

    /// The resource path of a file, such as "logo.rgba".
    static QString path(const QString& fileName);
    static QByteArray read(const QString& fileName);
    /// An .rgba file: premultiplied pixels followed by their size. Null if there is no such file.
    static QImage picture(const QString& fileName);
};
