#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

/// A named key-value store: the JSON object in "<storage folder>/<name>.json".
///
/// A file that cannot be read as a store is set aside as "<name>.json.unreadable-<number>", never
/// overwritten, and the store starts empty.
class LocalStore {
public:
    explicit LocalStore(const QString& name);
    /// Tries a failed flush once more.
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    /// Undefined for an absent key. Whole numbers keep all 64 bits.
    QJsonValue value(const QString& key) const { return data.value(key); }
    void setValue(const QString& key, const QJsonValue& value) { data.insert(key, value); }

    /// A calendar day, the same in every time zone; invalid when the key holds none.
    QDate date(const QString& key) const;
    void setDate(const QString& key, QDate day);

    /// Writes the whole store, atomically and durably. A failure is made good by the next flush of any store.
    bool flush();

private:
    bool read();
    bool write();
    bool setAside();

    QString path;
    QJsonObject data;
    bool unreadableFileInPlace = false;
};
