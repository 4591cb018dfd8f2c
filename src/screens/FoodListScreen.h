/*
 * Configures the shared catalogue list for foods and adds no behaviour of its own.
 */
#pragma once

#include "core/DataManager.h"
#include "screens/CatalogueListScreen.h"
#include "styledcontrols/BabyGroupedList.h"
#include "styledcontrols/SimpleGroupItemRenderer.h"

/// The foods in their groups.
class FoodListScreen : public CatalogueListScreen {
public:
    // The source of the list and the row maker are handed over uncalled; each call of `makeRow`
    // creates a new row.
    FoodListScreen()
        : CatalogueListScreen({
            .listType = BabyGroupedList::TYPE_FOODS,
            .sourceType = DataManager::SOURCE_TYPE_FOODS,
            .titleKey = "NAMIRNICE",
            .everythingKey = "Sve namirnice",
            .filtered = DataManager::getGroupedFoodsList,
            .makeRow = [] { return new SimpleGroupItemRenderer; },
        })
    {
    }
};
