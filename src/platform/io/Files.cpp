#include "platform/io/Files.h"

#include "platform/device/DebugConsole.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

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

bool writeNewFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::NewOnly | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner))
        return failed("write", path, file.errorString());
    if (file.write(bytes) != bytes.size() || ::fsync(file.handle()) != 0)
        return failed("write", path, qt_error_string(errno));
    return true;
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

    // The temporary file always has the same name, so the next write clears away what a kill has left.
    const QString temporary = path + ".tmp";
    QFile::remove(temporary);
    if (!writeNewFile(temporary, bytes) || !move(temporary, path)) {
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
