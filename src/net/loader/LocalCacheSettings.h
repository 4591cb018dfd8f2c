#pragma once

#include <QString>
#include <QUrl>

/// Where the caching loaders keep their copies, and under which names.
class LocalCacheSettings {
public:
    LocalCacheSettings() = delete;

    /// The root of the copies; the private storage folder when none has been set.
    static QString WORKING_DIRECTORY();
    /// Creates a missing folder. Throws `std::runtime_error` when a file stands at the path.
    static void setWorkingDirectory(const QString& path);
    /// The file or folder that relative addresses are resolved against, for loaders made without their own.
    static inline QUrl DEFAULT_CONTEXT;
    /// Forgets both settings.
    static void reset();

    /// Replaces the characters of an address that a file name cannot hold, and back.
    static QString encode(const QString& address);
    static QString decode(const QString& name);

    /// Whether an address is of the kind that is kept as a copy.
    static bool isCached(const QString& address) { return address.startsWith("http"); }
    /// The path of the address's copy under that folder. Empty when the address names no file below a host,
    /// or would lead out of its host's folder.
    static QString copyPath(const QString& folder, const QString& address);
    /// The path of the copy under the working folder; for an address that is not cached, its own path.
    static QString getCacheURL(const QString& address);

private:
    static inline QString workingDirectory;
};
