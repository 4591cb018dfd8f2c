/*
 * Fills the shared details page with what belongs to a recipe. `showFile` parses the JSON and
 * passes the record to `recipeLoaded`, which sets the texts, converts the quantities where needed
 * and stacks the sections downwards. The photo and the review button are placed last, by `draw`,
 * because their positions follow from the height of the subtitle.
 */
#include "screens/RecipeDetailsScreen.h"

#include "core/BabyUtilities.h"
#include "core/DataManager.h"
#include "core/ScreenId.h"
#include "screens/BabyShortList.h"
#include "screens/ReviewButton.h"
#include "ui/Request.h"
#include "ui/Theme.h"

namespace {

// Converts again for as long as millilitres are still found in the text. The first pass runs in
// any case, and the count ends the loop after 11 passes, so a text that keeps matching cannot hold
// it for ever.
QString inOunces(QString text)
{
    constexpr int kMostPasses = 11;
    int passes = 0;
    do
        text = BabyUtilities::convert_ml_to_oz_in_text(text);
    while (++passes < kMostPasses && BabyUtilities::find_ml(text));
    return text;
}

} // namespace

RecipeDetailsScreen::RecipeDetailsScreen()
    : DetailsScreen({.type = DataManager::SOURCE_TYPE_RECIPES,
                     .filePrefix = "recipe_",
                     .photoFolder = "data/graphics/recipes/",
                     .fallbackName = "RECIPE 0001",
                     .waitBoy = "wait_boy_RECIPE",
                     .waitGirl = "wait_girl_RECIPE"})
{
}

void RecipeDetailsScreen::initialize()
{
    // Opened from a food, the recipe leads back to that screen; from anywhere else, to the list of
    // recipes.
    buildPage(StateMachine::active_screen_ID == ScreenId::FOOD_DETAILS ? Request::SHOW_FOOD
                                                                       : Request::SHOW_RECIPES);

    subtitle->setFormat(summaryFormat(35));
    // Any wider, and a full line would run into the review button.
    subtitle->setWrapWidth(px(714));

    about_title = addSectionTitle("OPIS");
    about_icon = addSectionIcon("food-details-icon-info");
    about_info = addSectionText();
    ingredients_title = addSectionTitle("SASTOJCI");
    ingredients_icon = addSectionIcon("food-details-icon-ingredients");
    ingredients_info = addSectionText();
    instructions_title = addSectionTitle("UPUTE");
    instructions_icon = addSectionIcon("food-details-icon-instructions");
    instructions_info = addSectionText();
    similar_title = addSectionTitle("SLIČNI RECEPTI");
    similar_icon = addSectionIcon("food-details-icon-recipes");
}

void RecipeDetailsScreen::draw()
{
    // An empty subtitle has no height, so a fixed distance from its top stands in for it. With one
    // pixel to the unit, a subtitle that ends at 300 gives 310, and an empty one at 200 gives 248.
    const double top = subtitle->height() > 0 ? subtitle->bounds().bottom() + px(10) : subtitle->y() + px(48);
    placePhoto(top, top - px(130));
    // Puts the button's centre a tenth of its height below the middle of the space above the
    // photo: with a top of 300 and a height of 100 it starts at 110 and is centred on 160.
    review_btn->setY(int(top * 0.5 - review_btn->height() * 0.4));
}

void RecipeDetailsScreen::showFile(const QJsonObject& json)
{
    loadedRecipeData = RecipeDetails::fromJson(json);
    recipeLoaded(loadedRecipeData);
}

void RecipeDetailsScreen::recipeLoaded(const RecipeDetails& recipe)
{
    showItem(recipe);
    about_info->setText(recipe.about);
    // Just the ingredients are converted; the instructions are shown as they were written.
    ingredients_info->setText(isMetric() ? recipe.ingredients : inOunces(recipe.ingredients));
    instructions_info->setText(recipe.instructions);

    // Each call returns where the next section starts, so the texts must be set before this chain
    // begins.
    double y = showTextSection(about_title, about_icon, about_info, px(910));
    y = showTextSection(ingredients_title, ingredients_icon, ingredients_info, y);
    y = showTextSection(instructions_title, instructions_icon, instructions_info, y);
    showSection(similar_title, similar_icon, similar_recipes,
                makeRelatedList(recipe.similar_recepies, BabyShortList::TYPE_RECIPE), y);
    draw();
}

void RecipeDetailsScreen::showRelatedRecipe()
{
    showRelatedItem();
}
