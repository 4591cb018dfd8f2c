#pragma once

#include <QStringList>

/// Everything found wrong in one run, so that an author can mend it all at once.
class Problems {
public:
    void add(const QString& place, const QString& reason) { found << place + ": " + reason; }
    const QStringList& lines() const { return found; }

private:
    QStringList found;
};
