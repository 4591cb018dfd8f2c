#pragma once

#include "core/RecipeDetails.h"
#include "screens/DetailsScreen.h"

/// One recipe: whether it suits the baby, what goes into it, how to make it, and similar ones.
class RecipeDetailsScreen : public DetailsScreen {
public:
    RecipeDetailsScreen();

    /// Scrolls to the top and loads the selected recipe.
    void loadRecipe() { loadItem(); }

private:
    void initialize() override;
    void draw() override;
    void showFile(const QJsonObject& json) override;
    void recipeLoaded(const RecipeDetails& recipe);
    void showRelatedFood() override { }
    void showRelatedRecipe() override;

    RecipeDetails loadedRecipeData;

    Label* about_title = nullptr;
    ImageLoader* about_icon = nullptr;
    Label* about_info = nullptr;

    Label* ingredients_title = nullptr;
    ImageLoader* ingredients_icon = nullptr;
    Label* ingredients_info = nullptr;

    Label* instructions_title = nullptr;
    ImageLoader* instructions_icon = nullptr;
    Label* instructions_info = nullptr;

    Label* similar_title = nullptr;
    ImageLoader* similar_icon = nullptr;
    BabyShortList* similar_recipes = nullptr;
};
