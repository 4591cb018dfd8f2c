#pragma once

#include "core/CatalogueGroup.h"

#include <functional>

/// The grouped foods, or the grouped recipes, of one language.
class CatalogueList {
public:
    /// Nothing when the text is not a JSON array.
    static std::optional<CatalogueList> parse(const QString& json, bool withKeywords);

    /// Takes a `Filter` code or a month. Groups left without items are dropped, here and in `search`.
    CatalogueGroups filtered(int code, int babyMonths) const;
    CatalogueGroups search(const QString& term) const;
    /// In catalogue order, once for each time that an id is named.
    QList<CatalogueItem> itemsWithIds(const QList<int>& ids) const;
    /// The first item with that id, or null; good until the list is next used.
    CatalogueItem* find(int id);

    void markFavorites(const QList<int>& ids);
    void attachReviews(const QList<ReviewObject>& reviews);

private:
    using Test = std::function<bool(const CatalogueItem&)>;

    CatalogueGroups returnFilteredList(const Test& keeps) const;

    CatalogueGroups groups;
};
