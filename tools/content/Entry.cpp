/*
 * Parses a text file of bracketed keys and their fields into entries, then hands each one to a
 * reader callback. The getters convert a field and remember that it was asked for, so whatever the
 * callback left unasked can be reported as unknown. Bad input does not stop the reading: it adds a
 * problem with the file, line and key, and the getter still returns a value of the expected type.
 */
#include "Entry.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

Entry::Entry(QString key, const QString& line, Problems& problems)
    : ownKey(std::move(key))
    , ownPlace(line + ": [" + ownKey + "]")
    , problems(&problems)
{
}

void Entry::forEach(const QString& root, const QString& file, Problems& problems,
                    const std::function<void(Entry&)>& read)
{
    QFile source(root + '/' + file);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problems.add(file, source.errorString());
        return;
    }
    for (Entry& entry : parse(QString::fromUtf8(source.readAll()), file, problems)) {
        read(entry);
        // This runs after the callback, when the set of asked fields is complete. Testing a field
        // with has() does not count as asking.
        for (const QString& field : entry.fields.keys()) {
            if (!entry.asked.contains(field))
                entry.refuse("unknown field " + field);
        }
    }
}

QList<Entry> Entry::parse(const QString& text, const QString& file, Problems& problems)
{
    static const QRegularExpression keyLine(R"(^\[([a-z0-9_/-]+)\]\s*$)");
    static const QRegularExpression fieldLine(R"(^([a-z0-9_.]+):(.*)$)");

    QList<Entry> entries;
    QString field;
    int number = 0;
    for (const QString& line : text.split('\n')) {
        // The number goes up before blank lines and remarks are skipped, so it is the true line
        // number, counted from 1.
        const QString place = file + ':' + QString::number(++number);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;

        if (const auto key = keyLine.match(line); key.hasMatch()) {
            entries << Entry(key.captured(1), place, problems);
            // Without this, an indented line straight after a key would be added to the field name
            // left over from the entry before.
            field.clear();
        } else if (const auto match = fieldLine.match(line); match.hasMatch() && !entries.isEmpty()) {
            field = match.captured(1);
            // The second value replaces the first, but the problem is still recorded.
            if (entries.last().has(field))
                entries.last().refuse(field + " is given twice");
            entries.last().fields[field] = match.captured(2).trimmed();
        } else if (line.startsWith("  ") && !field.isEmpty()) {
            entries.last().fields[field] += '\n' + line.trimmed();
        } else {
            problems.add(place, "this line is neither a key, a field nor the rest of a field");
        }
    }
    return entries;
}

QString Entry::text(const QString& field)
{
    asked << field;
    // A field may start on the line below its name. It is then stored with a leading line break,
    // which is trimmed here.
    const QString value = fields.value(field).trimmed();
    if (value.isEmpty())
        refuse(field + " is missing");
    return value;
}

Translated Entry::translated(const QString& field)
{
    Translated texts;
    for (const Language& language : kLanguages)
        texts[language.index] = text(field + '.' + language.code);
    return texts;
}

int Entry::number(const QString& field)
{
    const QString written = text(field);
    bool isNumber = false;
    const int value = written.toInt(&isNumber);
    // An empty text has already been reported as missing, so it is not reported twice. The value
    // is 0 in both cases.
    if (!isNumber && !written.isEmpty())
        refuse(field + " is not a whole number");
    return value;
}

QList<double> Entry::figures(const QString& field, int count)
{
    QList<double> values;
    bool sound = true;
    // Line breaks become single blanks, so the numbers may run over several lines.
    for (const QString& word : text(field).simplified().split(' ')) {
        bool isNumber = false;
        values << word.toDouble(&isNumber);
        sound = sound && isNumber && std::isfinite(values.last()) && values.last() >= 0;
    }
    if (!sound || values.size() != count)
        refuse(QString("%1 must be %2 numbers").arg(field).arg(count));
    // The list is cut or filled with zeros, so callers may index up to the count even after a
    // problem.
    values.resize(count);
    return values;
}

QStringList Entry::list(const QString& field)
{
    // A trailing comma is allowed. Names are trimmed before they are compared, so "a, a" counts as
    // a repeat, and only one is kept.
    QStringList names = text(field).split(',', Qt::SkipEmptyParts);
    for (QString& name : names)
        name = name.trimmed();
    if (names.removeDuplicates() > 0)
        refuse(field + " names something twice");
    return names;
}
