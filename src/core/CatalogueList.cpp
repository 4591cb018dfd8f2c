/*
 * Parses a list file into groups and answers queries on them. `filtered` and `search` each build a
 * test and leave the removal to `returnFilteredList`, which works on a copy, while favorites and
 * reviews are written into the held items themselves.
 */
#include "core/CatalogueList.h"

#include "core/Filter.h"
#include "platform/device/DebugConsole.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// The list files write most of their numbers as texts.
int number(const QJsonValue& json)
{
    // Missing or unreadable values become 0. An item without "months" therefore counts as suitable
    // from birth.
    return json.isString() ? json.toString().toInt() : json.toInt();
}

CatalogueItem readItem(const QJsonValue& json, bool withKeywords)
{
    return {.id = number(json["id"]),
            .name = json["name"].toString(),
            .latin = json["latin"].toString(),
            .months = number(json["months"]),
            .keywords = withKeywords ? json["keywords"].toString() : QString(),
            .favorite = number(json["favorite"]) != 0,
            .review = {}};
}

// An item without a review is not liked, and neither is one marked `YUM` whose reaction was bad.
bool isLiked(const CatalogueItem& item)
{
    return item.review && item.review->review == ReviewObject::YUM
        && item.review->reaction != ReviewObject::REACTION_BAD;
}

CatalogueItem* findIn(CatalogueGroup& group, int id)
{
    const auto found = std::ranges::find(group.children, id, &CatalogueItem::id);
    return found == group.children.end() ? nullptr : &*found;
}

} // namespace

std::optional<CatalogueList> CatalogueList::parse(const QString& json, bool withKeywords)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray())
        return {};

    CatalogueList list;
    for (const QJsonValue entry : document.array()) {
        // Missing keys do not fail the parse: such an entry becomes a group of type 0 with an
        // empty name.
        CatalogueGroup group{{number(entry["group"]["type"]), entry["group"]["name"].toString()}, {}};
        for (const QJsonValue child : entry["children"].toArray())
            group.children.append(readItem(child, withKeywords));
        list.groups.append(group);
    }
    return list;
}

// The named codes are tested before the month range. A month code is itself the age limit: with 7,
// an item for month 6 stays and one for month 8 goes. A code that fits no branch returns the whole
// list, empty groups included.
CatalogueGroups CatalogueList::filtered(int code, int babyMonths) const
{
    const auto suitableAt = [](int months) {
        return [months](const CatalogueItem& item) { return item.months <= months; };
    };

    Test keeps;
    if (code == Filter::SAFE_FOR_BABY)
        keeps = suitableAt(babyMonths);
    else if (code == Filter::LIKED)
        keeps = isLiked;
    else if (code == Filter::FAVORITES)
        keeps = &CatalogueItem::favorite;
    else if (code == 0 || (code >= Filter::FIRST_MONTH && code < Filter::FIFTEEN_PLUS))
        keeps = suitableAt(code);
    else
        return groups;

    for (qsizetype i = 0; i < groups.size(); ++i)
        trace("RUN FILTER NO.: ", code);
    return returnFilteredList(keeps);
}

CatalogueGroups CatalogueList::search(const QString& term) const
{
    // Both sides are lower-cased, so case does not matter. An empty term is contained in every
    // text and keeps all items.
    const auto holdsTerm = [wanted = term.toLower()](const QString& text) {
        return text.toLower().contains(wanted);
    };
    return returnFilteredList([&](const CatalogueItem& item) {
        return holdsTerm(item.name) || holdsTerm(item.latin) || holdsTerm(item.keywords);
    });
}

QList<CatalogueItem> CatalogueList::itemsWithIds(const QList<int>& ids) const
{
    QList<CatalogueItem> items;
    // The catalogue's order decides, not that of the ids. Each item is added as often as its id
    // occurs: for ids 9, 4, 4, an item 4 listed before item 9 comes out twice, followed by 9.
    for (const CatalogueGroup& group : groups) {
        for (const CatalogueItem& item : group.children)
            items.insert(items.size(), ids.count(item.id), item);
    }
    return items;
}

CatalogueItem* CatalogueList::find(int id)
{
    // Walking the groups by mutable reference detaches them from lists handed out earlier, so a
    // change made through the pointer does not show up there.
    for (CatalogueGroup& group : groups) {
        if (CatalogueItem* item = findIn(group, id))
            return item;
    }
    return nullptr;
}

void CatalogueList::markFavorites(const QList<int>& ids)
{
    for (const int id : ids) {
        if (CatalogueItem* item = find(id))
            item->favorite = true;
    }
}

void CatalogueList::attachReviews(const QList<ReviewObject>& reviews)
{
    for (const ReviewObject& review : reviews) {
        // Goes through every group, so an item listed in several of them gets its review in each.
        // Of two reviews for one id, the later one stays.
        for (CatalogueGroup& group : groups) {
            if (CatalogueItem* item = findIn(group, review.item_id))
                item->review = review;
        }
    }
}

CatalogueGroups CatalogueList::returnFilteredList(const Test& keeps) const
{
    // The copy shares its data with `groups` until something is removed, so the held list stays
    // whole. Empty groups can be dropped only after the items have been tested.
    CatalogueGroups result = groups;
    for (CatalogueGroup& group : result)
        group.children.removeIf(std::not_fn(keeps));
    result.removeIf([](const CatalogueGroup& group) { return group.children.isEmpty(); });
    return result;
}
