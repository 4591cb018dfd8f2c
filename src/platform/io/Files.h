#pragma once

#include <QByteArray>
#include <QString>

/// The file operations that must not stop half-way. Each logs its failure with the path and the reason.
class Files {
public:
    Files() = delete;

    /// Makes the folder, and those above it, where missing. A new folder is for its owner only.
    static bool createFolder(const QString& path);
    /// Creates missing folders and replaces the file, readable by its owner only. A kill, a power cut or a
    /// full disk leaves the old content or the new one; beside it, a kill may leave a "<path>.tmp-<letters>"
    /// until the next write. The new content goes under a temporary name that nothing else holds, so no
    /// leftover can block the write.
    static bool write(const QString& path, const QByteArray& bytes);
    /// Moves a file within one file system, replacing the target in a single step.
    static bool move(const QString& from, const QString& to);
};
