#pragma once

#include "net/loader/LocalCacheSettings.h"
#include "platform/io/URLLoader.h"

#include <functional>

/// Works out which address a caching loader finally reads, downloading a copy first where one is due.
class CacheRoute : public QObject {
public:
    /// Cache first, an address that has a copy never reaches the network. Remote first, every load
    /// downloads, and the copy serves when that fails.
    CacheRoute(const QUrl& context, bool remoteFirst);

    /// Ends, at once or after a download, in a call of `read` or of `failForGood`.
    void follow(const QString& address);
    void cancel() { download.close(); }

    std::function<void(const QString& address)> read;
    std::function<void(const QString& address)> failForGood;
    /// Remote first, whether an address relative to a copy is fetched from where that copy came from.
    bool rebuildsRemoteAddresses = true;
    bool tracesDownloads = false;

private:
    void loadLocalFile();
    void loadRemoteFile();
    void downloadEnded(const Event& notice);
    void writeCopy();
    QString resolvedAddress() const;
    QString remoteAddress() const;

    const QUrl _context;
    const QString _workingDirectory = LocalCacheSettings::WORKING_DIRECTORY();
    const bool _loadRemoteFileFirst;
    bool _remoteFileChecked = false;
    QString requested;
    QString copy;
    URLLoader download;
};
