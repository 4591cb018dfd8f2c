#pragma once

#include "Content.h"
#include "JsonText.h"

#include <QMap>

/// The files of one language's folder in data/, in the formats that the application reads.
class LanguageFiles {
public:
    LanguageFiles(const Content& content, const Language& language);

    /// Each file's bytes by its name.
    QMap<QString, QByteArray> all() const;

    /// An item's file name without its ending: "food_0007".
    static QString baseName(const Food& food);
    static QString baseName(const Recipe& recipe);

private:
    template <typename Record>
    JsonText list(const QList<Group>& groups, const QList<Record>& items) const;
    JsonText row(const Food& food) const;
    JsonText row(const Recipe& recipe) const;
    JsonText details(const Food& food) const;
    JsonText details(const Recipe& recipe) const;
    /// The recipes to show with a food: those in which it matters most, and of these the earliest.
    QStringList recipesWith(const Food& food) const;
    JsonText about() const;
    JsonText::Members members(const QList<Passage>& passages) const;
    QByteArray html(const QList<Passage>& passages) const;

    const Content& content;
    size_t languageIndex;
};
