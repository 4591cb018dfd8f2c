#pragma once

#include "Language.h"

#include <QColor>
#include <QStringList>

#include <algorithm>

/// What every entry has: its key, and where it is written.
struct Written {
    QString key;
    QString place;
};

struct Group : Written {
    int type = 0;
    QColor tint;
    Translated name;
};

/// What foods and recipes share.
struct Item : Written {
    int id = 0;
    int months = 0;
    QString group;
    QStringList similar;
    Translated name;
};

struct Food : Item {
    bool allergen = false;
    QString latin;
    /// Both 0 for a food without a season.
    int seasonStart = 0;
    int seasonEnd = 0;
    /// Per 100 g: kcal, then grams of carbohydrates, proteins, fat, fibre and water.
    QList<double> nutrition;
    Translated values;
    Translated tip;
};

struct Recipe : Item {
    QStringList foods;
    QStringList pictured;
    QString dish;
    QColor colour;
    Translated summary;
    Translated about;
    Translated ingredients;
    Translated instructions;
    Translated keywords;
};

/// A passage of the long texts.
struct Passage : Written {
    Translated text;
};

struct AuthorCard : Written {
    QString image;
    Translated name;
    Translated title;
    Translated info;
};

/// The percentile curves of one measure for one sex, each with a figure for every 30 days from birth.
struct GrowthTable {
    static constexpr std::array kPercentiles{3, 15, 50, 85, 97};
    static constexpr int kLastMonth = 36;

    bool isWeight = false;
    bool isGirls = false;
    std::array<QList<double>, kPercentiles.size()> curves;
};

/// All of content/, in the order written.
struct Content {
    /// How many rows a list of similar or related items has.
    static constexpr int kRelatedCount = 3;

    QList<Group> foodGroups;
    QList<Group> recipeGroups;
    QList<Food> foods;
    QList<Recipe> recipes;
    QList<Passage> eula;
    QList<Passage> instructions;
    QList<Passage> about;
    QList<Passage> settings;
    QList<AuthorCard> authors;
    QList<GrowthTable> growth;
};

/// The entry with this key, or null.
template <typename Record>
const Record* findByKey(const QList<Record>& records, const QString& key)
{
    const auto found = std::ranges::find(records, key, &Written::key);
    return found == records.end() ? nullptr : &*found;
}
