#pragma once

#include "Language.h"
#include "Problems.h"

#include <QMap>
#include <QSet>

#include <functional>

/// One `[key]` of a content file with its fields. Asking for a field that is missing or malformed
/// records a problem and gives an empty value.
class Entry {
public:
    /// Hands each entry of a file to `read`, then reports the fields that `read` did not ask for.
    static void forEach(const QString& root, const QString& file, Problems& problems,
                        const std::function<void(Entry&)>& read);

    const QString& key() const { return ownKey; }
    /// The file, line and key, as a problem names them.
    const QString& place() const { return ownPlace; }
    bool has(const QString& field) const { return fields.contains(field); }

    QString text(const QString& field);
    Translated translated(const QString& field);
    int number(const QString& field);
    /// Exactly `count` numbers with blanks between them, none of them negative.
    QList<double> figures(const QString& field, int count);
    /// Names with commas between them, each at most once.
    QStringList list(const QString& field);

    void refuse(const QString& reason) const { problems->add(ownPlace, reason); }

private:
    Entry(QString key, const QString& line, Problems& problems);
    static QList<Entry> parse(const QString& text, const QString& file, Problems& problems);

    QString ownKey;
    QString ownPlace;
    Problems* problems;
    QMap<QString, QString> fields;
    QSet<QString> asked;
};
