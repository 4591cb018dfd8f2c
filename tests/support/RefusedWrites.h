#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/resource.h>

/// While it lives, no file that this process writes can grow beyond a few bytes, as on a full disk.
class FileSizeLimit {
public:
    FileSizeLimit();
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*handler)(int);
};

/// While it lives, file permissions bind this thread even when it runs as root, who passes them by otherwise.
class PermissionsApply {
public:
    PermissionsApply();
    ~PermissionsApply();
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

private:
    __user_cap_data_struct before[2]{};
    bool read = false;
};

/// While it lives, the folder takes no new file and no rename, whoever runs the test.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path;
    QFile::Permissions before;
    PermissionsApply permissions;
};

/// A file system of a few pages mounted over a folder, until it is dropped. Mounting needs root.
class SmallDisk {
public:
    /// Creates the folder when it is missing.
    explicit SmallDisk(const QString& folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Why it could not be mounted; empty once it is.
    const QString& refusal() const { return whyNot; }
    /// Takes every byte that is free, until `empty`.
    void fill();
    void empty();

private:
    QString folder;
    QString whyNot;
};
