/*
 * Finds and reads drawings by their path within the art folder.
 */
#include "ArtFolder.h"
#include "FileBytes.h"

#include <QDir>
#include <QRegularExpression>

ArtFolder::ArtFolder(QString path)
    : path(std::move(path))
{
}

QStringList ArtFolder::pictureNames() const
{
    QStringList names;
    for (const QFileInfo& file : QDir(pathOf("pictures")).entryInfoList({"*.svg"}))
        names << file.completeBaseName();
    return names;
}

QStringList ArtFolder::linkedFrom(const QString& file) const
{
    static const QRegularExpression link(R"re(href="([^#"]+)")re");
    QStringList files;
    // Links are relative to the drawing's own folder, so its file name is stepped out of first:
    // dishes/a.svg with ../foods/b.svg gives foods/b.svg. Links that start with # point into the
    // drawing itself and are not matched.
    for (const QRegularExpressionMatch& match : link.globalMatch(QString::fromUtf8(read(file))))
        files << QDir::cleanPath(file + "/../" + match.captured(1));
    return files;
}

bool ArtFolder::has(const QString& file) const
{
    return QFile::exists(pathOf(file));
}

QByteArray ArtFolder::read(const QString& file) const
{
    return fileBytes(pathOf(file));
}
