#pragma once

#include <QString>

/// Keeps a second copy of the program off the storage folder, where the two would overwrite each other.
/// The system drops the lock however the program ends, so it never goes stale.
class StorageLock {
public:
    /// Creates the folder when it is missing.
    explicit StorageLock(const QString& folder);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    /// Whether the program may go on.
    bool isHeld() const { return refusal.isEmpty(); }
    /// Why not, as one line for the user.
    QString errorString() const { return refusal; }

private:
    int descriptor = -1;
    QString refusal;
};
