#pragma once

#include "Problems.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include <functional>

/// The data/ folder being brought up to date. A file that is already right is left untouched.
class DataFolder {
public:
    struct Picture {
        QString file;
        /// The entry to name if it cannot be painted.
        QString place;
        /// Everything that it is painted from; it is painted again only when this or the program changes.
        QByteArray sources;
        int quality;
        std::function<QImage()> paint;
    };

    DataFolder(const QString& path, Problems& problems);

    void write(const QString& file, const QByteArray& bytes);
    /// Paints on all processors.
    void write(const QList<Picture>& pictures);
    /// Removes what earlier builds wrote and this one did not.
    void removeTheRest();

private:
    /// Notes that the file belongs here, makes its folder and gives its full path.
    QString claim(const QString& file);

    QDir folder;
    Problems& problems;
    QSet<QString> claimed;
};
