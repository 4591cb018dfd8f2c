#pragma once

#include "core/FoodDetails.h"
#include "screens/DetailsScreen.h"

class BabyTable;
class InSeasonStamp;

/// One food: whether it suits the baby, its highlights, nutrition and season, and what is related to it.
class FoodDetailsScreen : public DetailsScreen {
public:
    FoodDetailsScreen();

    /// Scrolls to the top and loads the selected food.
    void loadFood() { loadItem(); }

private:
    void initialize() override;
    void draw() override;
    void showFile(const QJsonObject& json) override;
    void foodLoaded(const FoodDetails& food);
    void onMainImageLoaded() override;
    void showRelatedFood() override;
    void showRelatedRecipe() override;

    FoodDetails loadedFoodData;
    InSeasonStamp* season_stamp = nullptr;
    ImageLoader* alergen_icon = nullptr;

    Label* values_title = nullptr;
    ImageLoader* values_icon = nullptr;
    Label* values_info = nullptr;

    Label* contents_title = nullptr;
    ImageLoader* contents_icon = nullptr;
    BabyTable* contents_table = nullptr;

    Label* similar_title = nullptr;
    ImageLoader* similar_icon = nullptr;
    BabyShortList* similar_foods = nullptr;

    Label* recipes_title = nullptr;
    ImageLoader* recipes_icon = nullptr;
    BabyShortList* relevant_recipes = nullptr;
};
