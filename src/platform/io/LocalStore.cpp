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
    if (QFileInfo::exists(path))
        read();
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

bool LocalStore::commit(const QString& key, const QJsonValue& value)
{
    const QJsonValue before = data.value(key);
    const bool unwrittenBefore = unwritten.contains(this);
    setValue(key, value);
    if (flush())
        return true;
    if (before.isUndefined())
        data.remove(key);
    else
        data.insert(key, before);
    // Back as the disk holds it, unless an earlier change is still waiting to be written.
    if (!unwrittenBefore)
        unwritten.remove(this);
    return false;
}

bool LocalStore::write()
{
    if (unopenedFileInPlace)
        return false;
    if (unreadableFileInPlace)
        unreadableFileInPlace = QFileInfo::exists(path) && !setAside();
    if (unreadableFileInPlace || !Files::write(path, QJsonDocument(data).toJson())) {
        unwritten.insert(this);
        return false;
    }
    unwritten.remove(this);
    return true;
}

void LocalStore::read()
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        unopenedFileInPlace = true;
        qCWarning(debugConsole).noquote()
            << "Cannot open" << path + ':' << file.errorString() << "- it is left as it is, unwritten";
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject())
        data = document.object();
    else
        unreadableFileInPlace = !setAside();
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
