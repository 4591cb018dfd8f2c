/*
 * Maps web addresses to file paths below one working folder, and keeps the two settings that
 * caching loaders start from. Both are static and shared by the whole program. A `CacheRoute`
 * reads them when it is built, so a change reaches only the loaders made afterwards.
 */
#include "net/loader/LocalCacheSettings.h"

#include "platform/device/Device.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QRegularExpression>

#include <stdexcept>

QString LocalCacheSettings::WORKING_DIRECTORY()
{
    // The storage folder is asked for once and remembered, so the device's folder has to be set
    // before the first use.
    if (workingDirectory.isEmpty())
        workingDirectory = Device::storageFolder();
    return workingDirectory;
}

void LocalCacheSettings::setWorkingDirectory(const QString& path)
{
    if (const QFileInfo place(path); place.exists() && !place.isDir())
        throw std::runtime_error("Cannot create directory." + path.toStdString() + " is already exists.");
    Files::createFolder(path);
    workingDirectory = QDir(path).absolutePath();
}

void LocalCacheSettings::reset()
{
    workingDirectory.clear();
    DEFAULT_CONTEXT.clear();
}

QString LocalCacheSettings::encode(const QString& address)
{
    // host:8080/a?b=1 becomes host__colon__8080/a__hatena__b=1. The colon of the scheme is
    // followed by a slash and stays, so `copyPath` can still cut there.
    static const QRegularExpression colonBeforeDigit(":(?=[0-9])");
    return QString(address).replace('?', "__hatena__").replace(colonBeforeDigit, "__colon__");
}

QString LocalCacheSettings::decode(const QString& name)
{
    return QString(name)
        .replace("__hatena__", "?", Qt::CaseInsensitive)
        .replace("__colon__", ":", Qt::CaseInsensitive);
}

QString LocalCacheSettings::copyPath(const QString& folder, const QString& address)
{
    const QString relative = encode(address).section("://", 1);
    const QStringList segments = relative.split('/');

    // Even a ".." that stays inside the folder is refused: on a phone the parent's stores lie there too.
    const bool namesHostAndFile =
        segments.size() > 1 && !segments.first().isEmpty() && !segments.last().isEmpty();
    // As first segment a "." would put the file straight under the root, outside any host's
    // folder; as last it names a folder, not a file.
    const bool leavesItsHost = segments.contains("..") || segments.first() == "." || segments.last() == ".";
    if (!namesHostAndFile || leavesItsHost || relative.contains('\\') || relative.contains(QChar::Null))
        return {};
    return folder + '/' + relative;
}

QString LocalCacheSettings::getCacheURL(const QString& address)
{
    if (isCached(address))
        return copyPath(WORKING_DIRECTORY(), address);
    const QUrl url(address);
    return url.isLocalFile() ? url.toLocalFile() : address;
}
