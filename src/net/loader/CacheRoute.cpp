/*
 * Decides what a caching loader reads. An address that is kept as a copy is mapped to a path and
 * goes through `loadLocalFile`, directly or after a download, so `read` then receives the address
 * of the file and not that of the web. Other addresses are worked out from the context and read
 * without a copy. `read` and `failForGood` must be set before `follow` is called, as the
 * constructor of `CachingLoader` does.
 */
#include "net/loader/CacheRoute.h"

#include "platform/device/DebugConsole.h"
#include "platform/io/Files.h"

#include <QFileInfo>

CacheRoute::CacheRoute(const QUrl& context, bool remoteFirst)
    : _context(context.isEmpty() ? LocalCacheSettings::DEFAULT_CONTEXT : context)
    , _loadRemoteFileFirst(remoteFirst)
{
    download.addEventListener(Event::COMPLETE, this, &CacheRoute::downloadEnded);
    download.addEventListener(Event::IO_ERROR, this, &CacheRoute::downloadEnded);
}

void CacheRoute::follow(const QString& address)
{
    requested = address;
    if (!LocalCacheSettings::isCached(address))
        return read(_loadRemoteFileFirst ? remoteAddress() : resolvedAddress());

    copy = LocalCacheSettings::copyPath(_workingDirectory, address);
    if (copy.isEmpty())
        failForGood(requested);
    else if (_loadRemoteFileFirst)
        loadRemoteFile();
    else
        loadLocalFile();
}

void CacheRoute::loadLocalFile()
{
    if (QFileInfo(copy).isFile())
        read(QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded));
    else if (!_remoteFileChecked)
        loadRemoteFile();
    else
        failForGood(requested);
}

void CacheRoute::loadRemoteFile()
{
    // Set before the download, so that when it ends without a copy `loadLocalFile` gives up
    // instead of downloading again.
    _remoteFileChecked = true;
    download.loadFromWeb(requested);
}

void CacheRoute::downloadEnded(const Event& notice)
{
    if (tracesDownloads)
        trace(notice.type, ": ", requested);
    if (notice.type == Event::COMPLETE)
        writeCopy();
    loadLocalFile();
}

void CacheRoute::writeCopy()
{
    if (tracesDownloads)
        trace("Create cache file...");

    // Only a whole download takes the copy's place, so a failure leaves the earlier copy or none.
    Files::write(copy, download.bytes());
}

QString CacheRoute::resolvedAddress() const
{
    if (_context.isEmpty())
        return requested;
    QUrl base = _context;
    // Without the final slash the last folder would be taken for a file and dropped: against /a/b,
    // c.png would become /a/c.png, not /a/b/c.png.
    if (base.isLocalFile() && QFileInfo(base.toLocalFile()).isDir() && !base.path().endsWith('/'))
        base = QUrl::fromLocalFile(base.toLocalFile() + '/');
    return base.resolved(QUrl(requested)).toString(QUrl::FullyEncoded);
}

QString CacheRoute::remoteAddress() const
{
    const QString contextPath = _context.toLocalFile();
    const QString root = _workingDirectory + '/';
    if (!rebuildsRemoteAddresses || !contextPath.startsWith(root))
        return requested;
    // With the root /w/ and the context /w/host/news/index.html this leaves host/news/, to which
    // a.png is added. A copy's path holds no scheme, so http is put in front.
    const QString hostAndFolders = contextPath.left(contextPath.lastIndexOf('/') + 1).mid(root.size());
    return LocalCacheSettings::decode("http://" + hostAndFolders + requested);
}
