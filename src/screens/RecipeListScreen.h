/*
 * Describes the recipe list to the shared catalogue screen: where its rows come from, which keys
 * give its titles, and a factory that returns a new tall renderer on each call.
 */
#pragma once

#include "core/DataManager.h"
#include "screens/CatalogueListScreen.h"
#include "styledcontrols/BabyGroupedList.h"
#include "styledcontrols/TallGroupItemRenderer.h"

/// The recipes in their groups.
class RecipeListScreen : public CatalogueListScreen {
public:
    RecipeListScreen()
        : CatalogueListScreen({
            .listType = BabyGroupedList::TYPE_RECIPES,
            .sourceType = DataManager::SOURCE_TYPE_RECIPES,
            .titleKey = "RECEPTI",
            .everythingKey = "Svi recepti",
            .filtered = DataManager::getGroupedRecipesList,
            .makeRow = [] { return new TallGroupItemRenderer; },
        })
    {
    }
};
