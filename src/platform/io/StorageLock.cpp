#include "platform/io/StorageLock.h"

#include "platform/io/Files.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

StorageLock::StorageLock(const QString& folder)
{
    if (Files::createFolder(folder))
        descriptor = ::open(QFile::encodeName(folder), O_RDONLY | O_CLOEXEC);

    // A file system that has no locks at all is no reason to keep the parent from their records.
    if (descriptor < 0)
        refusal = QStringLiteral("The storage folder %1 cannot be opened.").arg(folder);
    else if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        refusal = QStringLiteral("Another copy of the program is already running on %1.").arg(folder);
}

StorageLock::~StorageLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}
