#include "platform/io/Files.h"

#include "platform/device/DebugConsole.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;

bool failed(const char* action, const QString& path, const QString& reason)
{
    qCWarning(debugConsole).noquote() << "Cannot" << action << path + ':' << reason;
    return false;
}

// A rename is durable only once its folder has reached the disk too.
void syncFolder(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

QString temporaryPrefix(const QString& path)
{
    return path + ".tmp";
}

// Whether a name is one that `createTemporary` makes for `prefix`: a dash and a number in base 36 after it.
bool isTemporaryName(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix + '-'))
        return false;
    const QStringView number = QStringView(name).sliced(prefix.size() + 1);
    return !number.isEmpty() && number.size() <= 7
        && std::ranges::all_of(number, [](QChar c) { return c.isDigit() || (c >= 'a' && c <= 'z'); });
}

// What a kill has left beside the file: the temporary files of its earlier writes, under the fixed name of
// older versions or a name that `createTemporary` makes. A store's folder is locked, so no other write is
// using them; a download cache's copy that a second running program loses this way only fails, and the copy
// already there stays. Anything else that holds such a name, a folder for one, is not ours and stays.
void removeLeftovers(const QString& path)
{
    const QFileInfo file(path);
    const QString prefix = temporaryPrefix(file.fileName());
    for (const QFileInfo& entry : file.dir().entryInfoList({prefix + '*'}, QDir::Files | QDir::Hidden)) {
        const QString name = entry.fileName();
        if (!entry.isSymLink() && (name == prefix || isTemporaryName(name, prefix)))
            QFile::remove(entry.filePath());
    }
}

// Opens a new file beside `path`, for its owner only, under a name that nothing holds, so that whatever lies
// at one name only moves the write on to another. Gives -1, with errno set, when none could be made.
int createTemporary(const QString& path, QString& name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = temporaryPrefix(path) + '-' + QString::number(QRandomGenerator::global()->generate(), 36);
        const int file = ::open(QFile::encodeName(name), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// Gives the name of the new file, on the disk, or an empty name.
QString writeTemporary(const QString& path, const QByteArray& bytes)
{
    QString name;
    const int descriptor = createTemporary(path, name);
    if (descriptor < 0) {
        failed("write beside", path, qt_error_string(errno));
        return {};
    }
    QFile file;
    file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (file.write(bytes) == bytes.size() && ::fsync(descriptor) == 0)
        return name;
    failed("write", name, qt_error_string(errno));
    file.close();
    QFile::remove(name);
    return {};
}

} // namespace

bool Files::createFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return failed("create the folder", path, qt_error_string(errno));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool Files::write(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!createFolder(folder))
        return false;

    removeLeftovers(path);
    const QString temporary = writeTemporary(path, bytes);
    if (temporary.isEmpty())
        return false;
    if (!move(temporary, path)) {
        QFile::remove(temporary);
        return false;
    }
    syncFolder(folder);
    return true;
}

bool Files::move(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        return failed("move", from + " to " + to, qt_error_string(errno));
    return true;
}
