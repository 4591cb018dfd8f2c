/*
 * Makes writes fail for real, so that a test can see how code copes when the system refuses one.
 * Each type changes the state of the process, the thread or a folder in its constructor and puts
 * it back in its destructor, so guards that overlap must end in the reverse order of their making.
 */
#include "support/RefusedWrites.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr const char* kFiller = "filler";

__user_cap_header_struct thisThread()
{
    // Pid 0 means the calling thread. Version 3 of the interface takes two data structs, with 32
    // capabilities in each.
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

// SIGXFSZ ends a process by default. Ignored, it lets the write fail with EFBIG instead.
FileSizeLimit::FileSizeLimit()
    : handler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit falls, to 8 bytes: without privilege, a lowered hard limit could not be
    // raised again.
    const rlimit tiny = {8, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
}

PermissionsApply::PermissionsApply()
{
    auto header = thisThread();
    if (syscall(SYS_capget, &header, before) != 0) {
        ADD_FAILURE() << "Cannot read the capabilities: " << std::strerror(errno);
        return;
    }
    read = true;
    __user_cap_data_struct lowered[2];
    std::memcpy(lowered, before, sizeof(lowered));
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        lowered[power / 32].effective &= ~(1U << (power % 32));
    if (syscall(SYS_capset, &header, lowered) != 0)
        ADD_FAILURE() << "Cannot lower the capabilities: " << std::strerror(errno);
}

PermissionsApply::~PermissionsApply()
{
    // Without what they were, setting them back would take every one of them from this thread.
    if (!read)
        return;
    auto header = thisThread();
    syscall(SYS_capset, &header, before);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : path(path)
    , before(QFile::permissions(path))
{
    // The member `permissions` is built before this body runs, so the missing write bit binds root
    // too.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    QFile::setPermissions(path, before);
}

SmallDisk::SmallDisk(const QString& folder)
    : folder(folder)
{
    QDir().mkpath(folder);
    if (geteuid() != 0)
        whyNot = "Mounting a small disk needs root";
    else if (mount("tmpfs", QFile::encodeName(folder), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700")
             != 0)
        whyNot = QString("Cannot mount a small disk: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk()
{
    if (whyNot.isEmpty() && umount2(QFile::encodeName(folder), MNT_DETACH) != 0)
        ADD_FAILURE() << "Cannot unmount " << folder.toStdString() << ": " << std::strerror(errno);
}

void SmallDisk::fill()
{
    QFile filler(QDir(folder).filePath(kFiller));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'x');
    // A write may take part of a page; the loop ends at the first that takes nothing.
    while (filler.write(page) > 0) { }
}

void SmallDisk::empty()
{
    QFile::remove(QDir(folder).filePath(kFiller));
}
