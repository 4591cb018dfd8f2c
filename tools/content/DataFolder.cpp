/*
 * Brings a folder up to date with as few writes as it can. Each write first claims its path, then
 * compares what is on disk: plain files by their bytes, pictures by a digest stored inside the
 * JPEG. Pictures are painted in parallel, and their failures are gathered and reported afterwards
 * on the calling thread. The clean-up relies on the claims, so it has to come last.
 */
#include "DataFolder.h"
#include "FileBytes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImageReader>
#include <QSaveFile>
#include <QThreadPool>

namespace {

/// The JPEG comment in which a picture carries the digest of what it was painted from.
constexpr char kDigestKey[] = "Sources";

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

/// Gives the reason for a failure, or nothing.
QString save(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the old picture whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    return "cannot write " + path + ": " + file.errorString();
}

QString paintIfChanged(const DataFolder::Picture& picture, const QString& path, const QString& digest)
{
    // A missing or unreadable picture gives an empty text, which differs from any digest, so it is
    // painted.
    if (QImageReader(path).text(kDigestKey) == digest)
        return {};
    QImage image = picture.paint();
    if (image.isNull())
        return "a drawing in its picture is missing, blank or not valid SVG";
    image.setText(kDigestKey, digest);
    QBuffer jpeg;
    return image.save(&jpeg, "JPEG", picture.quality) ? save(path, jpeg.data()) : "cannot encode a JPEG";
}

} // namespace

DataFolder::DataFolder(const QString& path, Problems& problems)
    : folder(QDir(path).absolutePath())
    , problems(problems)
{
}

void DataFolder::write(const QString& file, const QByteArray& bytes)
{
    const QString path = claim(file);
    if (fileBytes(path) == bytes)
        return;
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.flush())
        problems.add(path, target.errorString());
}

void DataFolder::write(const QList<Picture>& pictures)
{
    // The program's own bytes are part of each digest, so a rebuilt program repaints every
    // picture.
    const QByteArray program = digestOf(fileBytes(QCoreApplication::applicationFilePath()));
    // The vector has its full size before the tasks start, and each task writes only its own
    // element, so no lock is needed.
    std::vector<QString> failures(pictures.size());
    // Not the global pool: Qt scales images on that one, and would wait for ever on a pool that we fill.
    QThreadPool pool;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        // The claim runs in the capture list, on the calling thread. The set of claimed paths is
        // therefore not touched by the workers.
        pool.start([&, i, path = claim(pictures[i].file)] {
            failures[i] = paintIfChanged(pictures[i], path, digestOf(program + pictures[i].sources));
        });
    }
    pool.waitForDone();

    for (qsizetype i = 0; i < pictures.size(); ++i) {
        if (!failures[i].isEmpty())
            problems.add(pictures[i].place, failures[i]);
    }
}

void DataFolder::removeTheRest()
{
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Both paths are built from the same absolute folder, so they compare equal as text. A
        // claimed picture that failed to paint keeps its old file.
        if (!claimed.contains(path) && !QFile::remove(path))
            problems.add(path, "is left over and cannot be removed");
    }
}

QString DataFolder::claim(const QString& file)
{
    const QString path = folder.filePath(file);
    folder.mkpath(QFileInfo(path).path());
    claimed << path;
    return path;
}
