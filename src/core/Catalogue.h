#pragma once

#include "core/CatalogueList.h"
#include "platform/io/URLLoader.h"

/// The two lists of the current language and their load, behind `DataManager`.
class Catalogue : public QObject {
public:
    Catalogue();

    /// Reads the food list and then the recipe list, dropping a load that is still under way. A file that
    /// is missing or does not parse ends the load in silence, and the lists held so far stay.
    void load();

    /// The foods for `SOURCE_TYPE_FOODS`, the recipes for any other text.
    CatalogueList& listOf(const QString& kind);

private:
    void foodListLoaded();
    void recipesListLoaded();
    void markFavorites(const QString& kind, const QList<int>& ids);
    void attachReviews(const QString& kind, const QList<ReviewObject>& reviews);

    URLLoader foodLoader;
    URLLoader recipeLoader;
    CatalogueList foods_list;
    CatalogueList recipes_list;
};
