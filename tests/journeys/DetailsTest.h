#pragma once

#include "core/ScreenId.h"
#include "core/SelectedItem.h"
#include "driver/AppTest.h"
#include "platform/kit/Screen.h"
#include "screens/ReviewButton.h"
#include "ui/Theme.h"

/// A journey that begins on the details of a food or a recipe.
class DetailsTest : public AppTest {
protected:
    static inline const QString FOODS = DataManager::SOURCE_TYPE_FOODS;
    static inline const QString RECIPES = DataManager::SOURCE_TYPE_RECIPES;

    static CatalogueItem item(const QString& kind, int id)
    {
        return DataManager::getSpecificItems(QList{id}, kind).value(0);
    }

    /// Opens the item as its list would.
    void openItem(const QString& kind, int id)
    {
        open(kind == FOODS ? ScreenId::FOOD_LIST : ScreenId::RECIPE_LIST);
        SelectedItem::select(kind, item(kind, id));
        open(kind == FOODS ? ScreenId::FOOD_DETAILS : ScreenId::RECIPE_DETAILS);
    }

    bool showsDetailSprite(const QString& name) const
    {
        return showsSprite(foodDetailSprite(name), screen());
    }
};
