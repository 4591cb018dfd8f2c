/*
 * Loads the two lists in a chain: the food file's completion starts the recipe file, and the
 * recipe file's completion applies the user's favorites and reviews and announces the data. The
 * announcement goes out through `DataManager` only when both files have parsed.
 */
#include "core/Catalogue.h"

#include "core/DataManager.h"
#include "core/PackagedPath.h"
#include "core/StateMachine.h"
#include "platform/device/DebugConsole.h"

Catalogue::Catalogue()
{
    foodLoader.addEventListener(Event::COMPLETE, this, &Catalogue::foodListLoaded);
    recipeLoader.addEventListener(Event::COMPLETE, this, &Catalogue::recipesListLoaded);
}

void Catalogue::load()
{
    // A recipe load left over from an earlier call could otherwise finish before the new food list
    // and announce a mixture of two loads.
    recipeLoader.close();
    foodLoader.load(packagedPath("food-list.json"));
}

CatalogueList& Catalogue::listOf(const QString& kind)
{
    return kind == DataManager::SOURCE_TYPE_FOODS ? foods_list : recipes_list;
}

void Catalogue::foodListLoaded()
{
    const auto foods = CatalogueList::parse(foodLoader.text(), false);
    if (!foods)
        return trace("The food list does not parse");
    foods_list = *foods;
    recipeLoader.load(packagedPath("recipe-list.json"));
}

void Catalogue::recipesListLoaded()
{
    const auto recipes = CatalogueList::parse(recipeLoader.text(), true);
    if (!recipes)
        return trace("The recipe list does not parse");
    recipes_list = *recipes;

    // Parsing replaces the items, so favorites and reviews from `StateMachine` have to be applied
    // anew after each load, once both lists are in place.
    const Favorites favorites = StateMachine::getFavorites();
    markFavorites(DataManager::SOURCE_TYPE_FOODS, favorites.foods);
    markFavorites(DataManager::SOURCE_TYPE_RECIPES, favorites.recipes);
    const Reviews reviews = StateMachine::getReviews();
    attachReviews(DataManager::SOURCE_TYPE_FOODS, reviews.foods);
    attachReviews(DataManager::SOURCE_TYPE_RECIPES, reviews.recipes);

    // Set before the event, so that a listener that tests the flag finds it true.
    DataManager::local_data_loaded = true;
    trace("local_data_loaded: ", DataManager::local_data_loaded);
    DataManager::dispatchEvent(DataManagerEvent(DataManagerEvent::LOCAL_DATA_LOADED));
}

void Catalogue::markFavorites(const QString& kind, const QList<int>& ids)
{
    if (ids.isEmpty())
        return;
    trace("markFavorites");
    listOf(kind).markFavorites(ids);
}

void Catalogue::attachReviews(const QString& kind, const QList<ReviewObject>& reviews)
{
    if (reviews.isEmpty())
        return;
    trace("attachReviews: ", kind);
    trace("Attach ", reviews.size(),
          kind == DataManager::SOURCE_TYPE_FOODS ? " food reviews" : " recipe reviews");
    listOf(kind).attachReviews(reviews);
}
