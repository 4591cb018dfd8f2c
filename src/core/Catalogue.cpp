#include "core/Catalogue.h"

#include "core/DataManager.h"
#include "core/StateMachine.h"
#include "platform/device/DebugConsole.h"

namespace {

QString pathOf(const QString& file)
{
    return "data/" + StateMachine::app_language + '/' + file;
}

} // namespace

Catalogue::Catalogue()
{
    foodLoader.addEventListener(Event::COMPLETE, this, &Catalogue::foodListLoaded);
    recipeLoader.addEventListener(Event::COMPLETE, this, &Catalogue::recipesListLoaded);
}

void Catalogue::load()
{
    recipeLoader.close();
    foodLoader.load(pathOf("food-list.json"));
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
    recipeLoader.load(pathOf("recipe-list.json"));
}

void Catalogue::recipesListLoaded()
{
    const auto recipes = CatalogueList::parse(recipeLoader.text(), true);
    if (!recipes)
        return trace("The recipe list does not parse");
    recipes_list = *recipes;

    const Favorites favorites = StateMachine::getFavorites();
    const Reviews reviews = StateMachine::getReviews();
    applyRecords(DataManager::SOURCE_TYPE_FOODS, favorites.foods, reviews.foods);
    applyRecords(DataManager::SOURCE_TYPE_RECIPES, favorites.recipes, reviews.recipes);

    DataManager::local_data_loaded = true;
    trace("local_data_loaded: ", DataManager::local_data_loaded);
    DataManager::dispatchEvent(DataManagerEvent(DataManagerEvent::LOCAL_DATA_LOADED));
}

void Catalogue::applyRecords(const QString& kind, const QList<int>& favorites,
                             const QList<ReviewObject>& reviews)
{
    if (!favorites.isEmpty()) {
        trace("markFavorites");
        listOf(kind).markFavorites(favorites);
    }
    if (!reviews.isEmpty()) {
        trace("attachReviews: ", kind);
        trace("Attach ", reviews.size(),
              kind == DataManager::SOURCE_TYPE_FOODS ? " food reviews" : " recipe reviews");
        listOf(kind).attachReviews(reviews);
    }
}
