#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

/// A named key-value store: the JSON object in "<storage folder>/<name>.json".
///
/// A file that was read and holds no store is set aside as "<name>.json.unreadable-<number>", never
/// overwritten, and the store starts empty. A file that cannot be opened at all, such as one of another
/// owner, is the parent's whole history all the same: it stays as it is, and the store starts empty and
/// writes nothing in this run.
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
    /// Sets the value and writes the whole store. When that fails, the value goes back to what it was, so
    /// that no later flush writes what the caller has been told is not saved.
    bool commit(const QString& key, const QJsonValue& value);

private:
    void read();
    bool write();
    bool setAside();

    QString path;
    QJsonObject data;
    bool unreadableFileInPlace = false;
    bool unopenedFileInPlace = false;
};
