#pragma once

#include <QStringList>

/// The drawings under art/, by their paths within it.
class ArtFolder {
public:
    explicit ArtFolder(QString path);

    static QString food(const QString& key) { return "foods/" + key + ".svg"; }
    static QString dish(const QString& kind) { return "dishes/" + kind + ".svg"; }
    static QString picture(const QString& name) { return "pictures/" + name + ".svg"; }

    /// The names of the drawings that are packaged as they stand.
    QStringList pictureNames() const;
    /// The drawings that one drawing shows through `<image>`.
    QStringList linkedFrom(const QString& file) const;
    bool has(const QString& file) const;
    QString pathOf(const QString& file) const { return path + '/' + file; }
    QByteArray read(const QString& file) const;

private:
    QString path;
};
