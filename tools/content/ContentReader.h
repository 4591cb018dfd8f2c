#pragma once

#include "Content.h"
#include "Entry.h"

/// Reads content/ into records, and reports what is wrong with an entry taken by itself.
class ContentReader {
public:
    /// `root` is the folder that holds content/.
    static Content read(const QString& root, Problems& problems);

private:
    ContentReader(QString root, Problems& problems);

    void readGroups(Content& content);
    template <typename Record>
    QList<Record> readItems(const QString& list, const QList<Group>& groups, Record (*readOne)(Entry&));
    QList<Passage> readPassages(const QString& name, const QStringList& requiredKeys = {});
    QList<AuthorCard> readAuthors();
    QList<GrowthTable> readGrowth();
    /// Reads a file that holds each of `keys` once and nothing else; any keys will do if there are none.
    void readFile(const QString& file, const QStringList& keys, const std::function<void(Entry&)>& read);

    QString root;
    Problems& problems;
};
