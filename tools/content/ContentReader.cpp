/*
 * Reads the text files under content/ into one Content and checks them on the way. The groups are
 * read first, because they decide which files of foods and recipes are read and in which order.
 * Every file goes through readFile(), which checks the keys and hands each entry to a function
 * that fills one record. What is wrong within an entry is refused there, while what concerns a
 * whole file is added to the problems.
 */
#include "ContentReader.h"

#include <QDir>
#include <QRegularExpression>

namespace {

template <typename Record>
Record recordFor(const Entry& entry)
{
    Record record;
    record.key = entry.key();
    record.place = entry.place();
    return record;
}

QColor colourOf(const Entry& entry, const QString& text)
{
    // Checked before the conversion because QColor also takes names such as "red" and short forms
    // such as "#fff".
    static const QRegularExpression form("^#[0-9A-Fa-f]{6}$");
    if (!form.match(text).hasMatch())
        entry.refuse('"' + text + "\" is not a colour such as #E9D9B0");
    return QColor(text);
}

template <typename Record>
Record readItem(Entry& entry)
{
    auto item = recordFor<Record>(entry);
    item.id = entry.number("id");
    if (item.id < 1 || item.id > 9999)
        entry.refuse("id must be 1 to 9999");
    item.months = entry.number("months");
    if ((item.months < 5 || item.months > 12) && item.months != 15)
        entry.refuse("months must be 5 to 12, or 15");
    item.similar = entry.list("similar");
    // The count has to match the rows that a list of similar items has, and an item may not name
    // itself.
    if (item.similar.size() != Content::kRelatedCount || item.similar.contains(item.key))
        entry.refuse("similar must name three others");
    item.name = entry.translated("name");
    return item;
}

void readSeason(Entry& entry, Food& food)
{
    static const QRegularExpression form("^([1-9]|1[0-2])-([1-9]|1[0-2])$");
    const auto season = form.match(entry.text("season"));
    food.seasonStart = season.captured(1).toInt();
    food.seasonEnd = season.captured(2).toInt();
    // Also catches text of the wrong form: without a match both captures are empty and become 0,
    // so "13-2" ends up as 0 and 0. A season may run past the new year, as 11-3 does.
    if (food.seasonStart == food.seasonEnd)
        entry.refuse("season must be two different months, such as 11-3");
}

Food readFood(Entry& entry)
{
    auto food = readItem<Food>(entry);
    const QString allergen = entry.text("allergen");
    if (allergen != "yes" && allergen != "no")
        entry.refuse("allergen must be yes or no");
    food.allergen = allergen == "yes";
    if (entry.has("latin"))
        food.latin = entry.text("latin");
    if (entry.has("season"))
        readSeason(entry, food);
    // Not packaged, but no figure goes without its source.
    entry.number("usda");
    food.nutrition = entry.figures("nutrition", 6);
    food.values = entry.translated("values");
    food.tip = entry.translated("tip");
    return food;
}

Recipe readRecipe(Entry& entry)
{
    auto recipe = readItem<Recipe>(entry);
    recipe.foods = entry.list("foods");
    // Without a choice of its own, a recipe shows its first three foods, or fewer if it has fewer.
    // The limit below therefore matters for a written list alone.
    recipe.pictured = entry.has("pictured") ? entry.list("pictured") : recipe.foods.mid(0, 3);
    if (recipe.pictured.size() > 3)
        entry.refuse("pictured names more than three foods");
    // Holds a kind and a colour, parted by the first space: "soup #E9D9B0" gives "soup" and
    // "#E9D9B0". If the colour is left out, an empty text reaches colourOf() and is refused.
    const QString dish = entry.text("dish");
    recipe.dish = dish.section(' ', 0, 0);
    recipe.colour = colourOf(entry, dish.section(' ', 1));
    recipe.summary = entry.translated("summary");
    recipe.about = entry.translated("about");
    recipe.ingredients = entry.translated("ingredients");
    recipe.instructions = entry.translated("instructions");
    recipe.keywords = entry.translated("keywords");
    return recipe;
}

} // namespace

ContentReader::ContentReader(QString root, Problems& problems)
    : root(std::move(root))
    , problems(problems)
{
}

Content ContentReader::read(const QString& root, Problems& problems)
{
    ContentReader reader(root, problems);
    Content content;
    reader.readGroups(content);
    content.foods = reader.readItems("foods", content.foodGroups, readFood);
    content.recipes = reader.readItems("recipes", content.recipeGroups, readRecipe);
    // No keys are given for this file and the next, so they may hold any entries as long as there
    // is one.
    content.eula = reader.readPassages("eula");
    content.instructions = reader.readPassages("instructions");
    content.about = reader.readPassages("about", {"info", "krug", "trokut", "olovka", "srce", "promo"});
    content.settings = reader.readPassages(
        "settings", {"language", "settings", "units", "metric", "american", "info", "kontakt", "kontakt2"});
    content.authors = reader.readAuthors();
    content.growth = reader.readGrowth();
    return content;
}

void ContentReader::readGroups(Content& content)
{
    readFile("content/groups.txt", {}, [&](Entry& entry) {
        auto group = recordFor<Group>(entry);
        // Drops the prefix, so foods/a becomes a, the name that the group's file must have. The
        // check for repeated keys sees the full key, so foods and recipes may each have a group of
        // the same name.
        group.key = entry.key().section('/', 1);
        group.type = entry.number("type");
        if (group.type < 1 || group.type > 14 || (group.type > 7 && group.type < 11))
            entry.refuse("type must be 1 to 7 or 11 to 14");
        group.tint = colourOf(entry, entry.text("tint"));
        group.name = entry.translated("name");
        if (entry.key().startsWith("foods/"))
            content.foodGroups << group;
        else if (entry.key().startsWith("recipes/"))
            content.recipeGroups << group;
        else
            entry.refuse("the key must start with foods/ or recipes/");
    });
}

template <typename Record>
QList<Record> ContentReader::readItems(const QString& list, const QList<Group>& groups,
                                       Record (*readOne)(Entry&))
{
    const QString folder = "content/" + list + '/';
    // Looks for files that no group names. The loop below goes by the groups and would pass over
    // them without a word.
    for (const QFileInfo& file : QDir(root + '/' + folder).entryInfoList({"*.txt"})) {
        if (!findByKey(groups, file.baseName()))
            problems.add(folder + file.fileName(), "groups.txt has no such group");
    }

    QList<Record> items;
    // Items come out in the order of the groups, and within a group in the order written.
    for (const Group& group : groups) {
        readFile(folder + group.key + ".txt", {}, [&](Entry& entry) {
            items << readOne(entry);
            // The group is taken from the file that the item stands in, not from a field of the
            // entry.
            items.last().group = group.key;
        });
    }
    return items;
}

QList<Passage> ContentReader::readPassages(const QString& name, const QStringList& requiredKeys)
{
    QList<Passage> passages;
    readFile("content/texts/" + name + ".txt", requiredKeys, [&](Entry& entry) {
        passages << recordFor<Passage>(entry);
        passages.last().text = entry.translated("text");
    });
    return passages;
}

QList<AuthorCard> ContentReader::readAuthors()
{
    QList<AuthorCard> cards;
    readFile("content/texts/authors.txt", {"person_01", "person_02"}, [&](Entry& entry) {
        auto card = recordFor<AuthorCard>(entry);
        card.image = entry.text("image");
        card.name = entry.translated("name");
        card.title = entry.translated("title");
        card.info = entry.translated("info");
        cards << card;
    });
    return cards;
}

QList<GrowthTable> ContentReader::readGrowth()
{
    QList<GrowthTable> tables;
    const QStringList keys{"weight-girls", "weight-boys", "height-girls", "height-boys"};
    readFile("content/growth.txt", keys, [&](Entry& entry) {
        GrowthTable table;
        // The four permitted keys are told apart by their two ends: weight-girls sets both flags,
        // height-boys neither.
        table.isWeight = entry.key().startsWith("weight");
        table.isGirls = entry.key().endsWith("girls");
        for (size_t i = 0; i < table.curves.size(); ++i) {
            // The field names come from the percentiles, from p3 to p97, so each curve lands at
            // the index of its percentile.
            const QString field = 'p' + QString::number(GrowthTable::kPercentiles[i]);
            // One more than the last month, as the figures start at birth: 37 for months 0 to 36.
            table.curves[i] = entry.figures(field, GrowthTable::kLastMonth + 1);
        }
        tables << table;
    });
    return tables;
}

void ContentReader::readFile(const QString& file, const QStringList& keys,
                             const std::function<void(Entry&)>& read)
{
    // Lives for one call, so keys are compared within a single file.
    QStringList seen;
    Entry::forEach(root, file, problems, [&](Entry& entry) {
        if (seen.contains(entry.key()))
            entry.refuse("the key is used twice");
        // An empty list of keys permits any key; otherwise the list is both what is permitted and
        // what is required.
        if (!keys.isEmpty() && !keys.contains(entry.key()))
            entry.refuse("the key must be one of " + keys.join(", "));
        // Noted before the contents are read, so an entry with faulty contents is not reported as
        // missing too.
        seen << entry.key();
        read(entry);
    });
    for (const QString& key : keys) {
        if (!seen.contains(key))
            problems.add(file, '[' + key + "] is missing");
    }
    if (seen.isEmpty())
        problems.add(file, "there are no entries");
}
