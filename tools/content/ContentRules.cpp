/*
 * Checks content that has already been read for faults that show only when entries are compared
 * with each other or with the art folder. The check walks foods, recipes and authors once and adds
 * each fault to the shared Problems under the place of the entry at fault. Nothing stops at the
 * first fault, so one run reports them together. The content, art and problems are held by
 * reference and must outlive the object.
 */
#include "ContentRules.h"

#include <QRegularExpression>

ContentRules::ContentRules(const Content& content, const ArtFolder& art, Problems& problems)
    : content(content)
    , art(art)
    , problems(problems)
{
}

void ContentRules::check()
{
    // Foods and recipes are compared separately, so a food and a recipe may share a key or an id.
    checkKeysAndIds(content.foods);
    checkKeysAndIds(content.recipes);
    for (const Food& food : content.foods)
        checkDrawing(food, ArtFolder::food(food.key));
    for (const Recipe& recipe : content.recipes) {
        checkDrawing(recipe, ArtFolder::dish(recipe.dish));
        checkFoodsOf(recipe);
        checkMillilitres(recipe);
    }
    for (const AuthorCard& card : content.authors)
        checkDrawing(card, ArtFolder::picture(card.image));
}

template <typename Record>
void ContentRules::checkKeysAndIds(const QList<Record>& items)
{
    for (const Record& item : items) {
        // The item is itself in the list, so the search finds at least that one and the result
        // needs no null check.
        const Record* sameKey = findByKey(items, item.key);
        if (sameKey->group != item.group)
            problems.add(item.place, "the key is also used in the group " + sameKey->group);
        // This finds the first holder of the id. The first holder is not reported, but each later
        // one is, and it names the first.
        const Record& sameId = *std::ranges::find(items, item.id, &Item::id);
        if (&sameId != &item)
            problems.add(item.place, QString("id %1 belongs to %2").arg(item.id).arg(sameId.key));
        for (const QString& key : item.similar) {
            if (!findByKey(items, key))
                problems.add(item.place, "similar names " + key + ", which does not exist");
        }
    }
}

void ContentRules::checkFoodsOf(const Recipe& recipe)
{
    for (const QString& key : recipe.foods) {
        const Food* food = findByKey(content.foods, key);
        // Equal ages pass. A recipe for 6 months with a food that starts at 8 is reported.
        if (!food) {
            problems.add(recipe.place, "foods names " + key + ", which does not exist");
        } else if (food->months > recipe.months) {
            const QString reason("starts at %1 months, but %2 starts at %3");
            problems.add(recipe.place, reason.arg(recipe.months).arg(key).arg(food->months));
        }
    }
    for (const QString& key : recipe.pictured) {
        if (!recipe.foods.contains(key))
            problems.add(recipe.place, "pictured names " + key + ", which is not among its foods");
    }
}

// The application turns only the last run of digits into ounces: "100-120 ml" would read "100-4.1 oz".
void ContentRules::checkMillilitres(const Recipe& recipe)
{
    // A number joined to a second one before "ml" matches, as in "1.5 ml", "1/2 ml" or "100 or 120
    // ml". A plain "120 ml" does not. Only the first match in each language is reported.
    static const QRegularExpression notWhole(R"(\d+([.,/]| *- *| (to|or|do|ili|a|o) )\d+\s*ml)");
    for (const Language& language : kLanguages) {
        const auto match = notWhole.match(recipe.ingredients[language.index]);
        if (match.hasMatch()) {
            const QString reason(R"(ingredients.%1: "%2" is not one whole number of millilitres)");
            problems.add(recipe.place, reason.arg(language.code, match.captured()));
        }
    }
}

void ContentRules::checkDrawing(const Written& entry, const QString& file)
{
    if (!art.has(file))
        problems.add(entry.place, "the drawing art/" + file + " is missing");
}
