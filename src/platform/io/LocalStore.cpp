#include "platform/io/LocalStore.h"

#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QJsonDocument>
#include <QSet>

namespace {

// The stores whose last write failed. Never destroyed: a static service's store may close after this file's
// statics are gone.
QSet<LocalStore*>& unwritten = *new QSet<LocalStore*>;

} // namespace

LocalStore::LocalStore(const QString& name)
    : path(QDir(Device::storageFolder()).filePath(name + ".json"))
{
    if (QFileInfo::exists(path) && !read())
        unreadableFileInPlace = !setAside();
}

LocalStore::~LocalStore()
{
    if (unwritten.contains(this))
        write();
    unwritten.remove(this);
}

QDate LocalStore::date(const QString& key) const
{
    return QDate::fromString(value(key).toString(), Qt::ISODate);
}

void LocalStore::setDate(const QString& key, QDate day)
{
    setValue(key, day.toString(Qt::ISODate));
}

bool LocalStore::flush()
{
    if (!write())
        return false;
    // The disk takes writes again, and another store's own next flush may be a month away.
    for (LocalStore* store : unwritten.values())
        store->write();
    return true;
}

bool LocalStore::write()
{
    if (unreadableFileInPlace)
        unreadableFileInPlace = QFileInfo::exists(path) && !setAside();
    if (unreadableFileInPlace || !Files::write(path, QJsonDocument(data).toJson())) {
        unwritten.insert(this);
        return false;
    }
    unwritten.remove(this);
    return true;
}

bool LocalStore::read()
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    data = document.object();
    return document.isObject();
}

bool LocalStore::setAside()
{
    QString aside;
    for (int number = 1; aside.isEmpty() || QFileInfo::exists(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    if (!Files::move(path, aside))
        return false;
    qCWarning(debugConsole).noquote() << path << "cannot be read as a store, and is kept as" << aside;
    return true;
}
