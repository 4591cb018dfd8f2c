#pragma once

#include <QStringList>

/// Everything found wrong in one run, so that an author can mend it all at once.
class Problems {
public:
    void add(const QString& place, const QString& reason) { m_lines << place + ": " + reason; }
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};
