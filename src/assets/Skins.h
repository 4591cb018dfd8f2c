#pragma once

#include <QByteArray>
#include <QString>

/// The files that tools/skins builds into the program.
class Skins {
public:
    Skins() = delete;

    /// The resource path of a file, such as "logo.png".
    static QString path(const QString& fileName);
    static QByteArray read(const QString& fileName);
};
