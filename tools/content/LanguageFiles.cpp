/*
 * Builds one language's files in memory, as a map from file name to bytes. all() is the way in:
 * list() groups the items and renders each through the matching row(), details() makes one file
 * per food and per recipe, and about() and html() handle the passages. Translated texts are picked
 * with the language's index. The content is held by reference, so it has to outlive the object.
 */
#include "LanguageFiles.h"

namespace {

// Zero gives an empty text; 7 gives the text "7", not a bare JSON number.
QString monthText(int month)
{
    return month ? QString::number(month) : QString();
}

/// Always three ids, with an empty text where there is none.
template <typename Record>
JsonText relatedIds(const QList<Record>& items, const QStringList& keys)
{
    QList<JsonText> ids;
    for (int i = 0; i < Content::kRelatedCount; ++i) {
        // value() returns an empty key past the end of a short list, and keys beyond kRelatedCount
        // are not looked at.
        const Record* item = findByKey(items, keys.value(i));
        ids << (item ? QString::number(item->id) : QString());
    }
    return JsonText::array(ids);
}

JsonText nutrition(const Food& food)
{
    JsonText::Members members;
    for (const char* key : {"energy", "carbohidrates", "proteins", "fat", "fibres", "water"}) {
        // The count of members so far is also the index into food.nutrition, so the keys must stay
        // in the order of its figures. At "proteins" two members are present, which selects
        // nutrition[2] and the unit " g".
        const QString unit = members.isEmpty() ? " kcal" : " g";
        members.append({key, QString(QString::number(food.nutrition[members.size()]) + unit)});
    }
    return JsonText::object(members);
}

} // namespace

LanguageFiles::LanguageFiles(const Content& content, const Language& language)
    : content(content)
    , languageIndex(language.index)
{
}

QMap<QString, QByteArray> LanguageFiles::all() const
{
    QMap<QString, QByteArray> files{
        {"food-list.json", list(content.foodGroups, content.foods).utf8()},
        {"recipe-list.json", list(content.recipeGroups, content.recipes).utf8()},
        {"about.txt", about().utf8()},
        {"settings.txt", JsonText::object(members(content.settings)).utf8()},
        {"eula.txt", html(content.eula)},
        {"instructions.txt", html(content.instructions)},
    };
    for (const Food& food : content.foods)
        files[baseName(food) + ".txt"] = details(food).utf8();
    for (const Recipe& recipe : content.recipes)
        files[baseName(recipe) + ".txt"] = details(recipe).utf8();
    return files;
}

QString LanguageFiles::baseName(const Food& food)
{
    // Pads to at least four digits, so 12345 stays whole. PictureSet names the item's picture the
    // same way.
    return QString::asprintf("food_%04d", food.id);
}

QString LanguageFiles::baseName(const Recipe& recipe)
{
    return QString::asprintf("recipe_%04d", recipe.id);
}

template <typename Record>
JsonText LanguageFiles::list(const QList<Group>& groups, const QList<Record>& items) const
{
    QList<JsonText> result;
    for (const Group& group : groups) {
        QList<JsonText> children;
        // Every group scans all items, so its children keep the content's order. A group without
        // items still appears, with an empty array, and an item whose group key matches none is
        // left out.
        for (const Record& item : items) {
            if (item.group == group.key)
                children << row(item);
        }
        result << JsonText::object({
            {"group", JsonText::object({{"type", group.type}, {"name", group.name[languageIndex]}})},
            {"children", JsonText::array(children)},
        });
    }
    return JsonText::array(result);
}

JsonText LanguageFiles::row(const Food& food) const
{
    // The "0" has to be a QString, since a bare literal would need two conversions to become a
    // JsonText.
    return JsonText::object({
        {"id", food.id},
        {"name", food.name[languageIndex]},
        {"latin", food.latin},
        {"months", monthText(food.months)},
        {"season_start", monthText(food.seasonStart)},
        {"season_end", monthText(food.seasonEnd)},
        {"favorite", QString("0")},
    });
}

JsonText LanguageFiles::row(const Recipe& recipe) const
{
    // The summary goes under "latin", the key that holds the Latin name in a food's row.
    return JsonText::object({
        {"id", recipe.id},
        {"name", recipe.name[languageIndex]},
        {"latin", recipe.summary[languageIndex]},
        {"months", monthText(recipe.months)},
        {"favorite", QString("0")},
        {"keywords", recipe.keywords[languageIndex]},
    });
}

JsonText LanguageFiles::details(const Food& food) const
{
    return JsonText::object({
        {"id", food.id},
        {"name", food.name[languageIndex]},
        {"latin", food.latin},
        {"alergen", QString(food.allergen ? "1" : "0")},
        {"months", monthText(food.months)},
        {"values", food.values[languageIndex]},
        {"tip", food.tip[languageIndex]},
        {"content", nutrition(food)},
        {"season_start", monthText(food.seasonStart)},
        {"season_end", monthText(food.seasonEnd)},
        {"similar_foods", relatedIds(content.foods, food.similar)},
        {"recepies", relatedIds(content.recipes, recipesWith(food))},
    });
}

JsonText LanguageFiles::details(const Recipe& recipe) const
{
    return JsonText::object({
        {"id", recipe.id},
        {"name", recipe.name[languageIndex]},
        {"latin", recipe.summary[languageIndex]},
        {"months", monthText(recipe.months)},
        {"about", recipe.about[languageIndex]},
        {"ingredients", recipe.ingredients[languageIndex]},
        {"instructions", recipe.instructions[languageIndex]},
        {"similar_recepies", relatedIds(content.recipes, recipe.similar)},
    });
}

QStringList LanguageFiles::recipesWith(const Food& food) const
{
    std::vector<const Recipe*> recipes;
    for (const Recipe& recipe : content.recipes) {
        if (recipe.foods.contains(food.key))
            recipes.push_back(&recipe);
    }
    // False sorts before true, so recipes that list the food first or second lead. The key (false,
    // 9, 1) therefore precedes (true, 2, 3), although its months value is higher. Equal keys keep
    // the content's order. Every match is returned, and relatedIds() uses the first few.
    std::ranges::stable_sort(recipes, {}, [&food](const Recipe* recipe) {
        const auto rank = recipe->foods.indexOf(food.key);
        const bool isMainFood = rank < 2;
        return std::tuple(!isMainFood, recipe->months, rank);
    });

    QStringList keys;
    for (const Recipe* recipe : recipes)
        keys << recipe->key;
    return keys;
}

JsonText LanguageFiles::about() const
{
    JsonText::Members result = members(content.about);
    for (const AuthorCard& card : content.authors) {
        const JsonText person = JsonText::object({
            {"name", card.name[languageIndex]},
            {"title", card.title[languageIndex]},
            {"info", card.info[languageIndex]},
            {"image", QString(card.image + ".jpg")},
        });
        result.append({card.key, person});
    }
    return JsonText::object(result);
}

JsonText::Members LanguageFiles::members(const QList<Passage>& passages) const
{
    JsonText::Members result;
    for (const Passage& passage : passages)
        result.append({passage.key, passage.text[languageIndex]});
    return result;
}

QByteArray LanguageFiles::html(const QList<Passage>& passages) const
{
    QString page;
    for (const Passage& passage : passages) {
        QString text = passage.text[languageIndex];
        // The ampersand must be replaced first, or those that come in with the escaped '<' would
        // be escaped again. Line breaks go last, so that the tags put in for them stay tags.
        page += "<p>" + text.replace('&', "&amp;").replace('<', "&lt;").replace('\n', "<br>") + "</p>\n";
    }
    return page.toUtf8();
}
