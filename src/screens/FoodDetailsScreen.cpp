/*
 * Fills the shared details page with what belongs to a food. The constructor hands the base its
 * folders and names, `initialize` adds empty titles, icons and texts, and `showFile` turns the
 * loaded JSON into a record and passes it to `foodLoaded`. That sets the texts and stacks the
 * sections from top to bottom. The season stamp has to wait for the photo, so the record is kept
 * in a member until `onMainImageLoaded` reads it.
 */
#include "screens/FoodDetailsScreen.h"

#include "core/DataManager.h"
#include "core/ScreenId.h"
#include "screens/BabyShortList.h"
#include "screens/ReviewButton.h"
#include "screens/fooddetailsassets/BabyTable.h"
#include "screens/fooddetailsassets/InSeasonStamp.h"
#include "ui/Request.h"
#include "ui/Theme.h"

namespace {

// The labels are translated at each call, so a table built after a change of language has the new
// ones. The values are passed on as they are.
QList<BabyTable::Row> rowsOf(const FoodDetails::Nutrition& content)
{
    return {
        {translated("Energija"), content.energy},       {translated("Ugljikohidrati"), content.carbohidrates},
        {translated("Bjelančevine"), content.proteins}, {translated("Masti"), content.fat},
        {translated("Vlakna"), content.fibres},         {translated("Voda"), content.water},
    };
}

} // namespace

FoodDetailsScreen::FoodDetailsScreen()
    : DetailsScreen({.type = DataManager::SOURCE_TYPE_FOODS,
                     .filePrefix = "food_",
                     .photoFolder = "data/graphics/foods/",
                     .fallbackName = "ANANAS",
                     .waitBoy = "wait_boy",
                     .waitGirl = "wait_girl"})
{
}

void FoodDetailsScreen::initialize()
{
    // The way back depends on which screen is active while this one is set up: the calendar gets
    // its own request, and any other origin leads to the list of foods.
    buildPage(StateMachine::active_screen_ID == ScreenId::CALENDAR ? Request::SHOW_CALENDAR
                                                                   : Request::SHOW_FOODS);

    alergen_icon = addPicture(page, foodDetailSprite("alergen"));
    alergen_icon->setTextureScale(scaled(0.9));
    season_stamp = page->add<InSeasonStamp>();

    values_title = addSectionTitle("NUTRITIVNE VRIJEDNOSTI");
    values_icon = addSectionIcon("food-details-icon-info");
    values_info = addSectionText();
    contents_title = addSectionTitle(isMetric() ? "100g SADRŽI" : "US 100g SADRŽI");
    contents_icon = addSectionIcon("food-details-icon-contents");
    similar_title = addSectionTitle("SLIČNE NAMIRNICE");
    similar_icon = addSectionIcon("food-details-icon-similar");
    recipes_title = addSectionTitle("VEZANI RECEPTI");
    recipes_icon = addSectionIcon("food-details-icon-recipes");
}

void FoodDetailsScreen::draw()
{
    placePhoto(px(160), px(50));
    review_btn->setY(px(20));
    alergen_icon->setPosition(px(48), px(745));
}

void FoodDetailsScreen::showFile(const QJsonObject& json)
{
    loadedFoodData = FoodDetails::fromJson(json);
    foodLoaded(loadedFoodData);
}

void FoodDetailsScreen::foodLoaded(const FoodDetails& food)
{
    showItem(food);
    alergen_icon->setVisible(food.alergen);
    // The badge comes with the photo; until then it would tell the season of the food shown before.
    season_stamp->setVisible(false);
    // A tip of no or one character counts as no tip. A longer one follows the values after a blank
    // line.
    values_info->setText(food.tip.size() < 2 ? food.values : food.values + "\n\n" + food.tip);

    // Each section hangs from the one above it, whose height depends on its text.
    double y = showTextSection(values_title, values_icon, values_info, px(920));
    // The table takes its width from the text of the section above, so the two line up.
    y = showSection(contents_title, contents_icon, contents_table,
                    page->make<BabyTable>(rowsOf(food.content), values_info->width()), y);
    y = showSection(similar_title, similar_icon, similar_foods,
                    makeRelatedList(food.similar_foods, BabyShortList::TYPE_FOOD), y);
    showSection(recipes_title, recipes_icon, relevant_recipes,
                makeRelatedList(food.recepies, BabyShortList::TYPE_RECIPE), y);
    // Runs after the new texts are in place, so that the photo, the button and the icon are
    // positioned for this food.
    draw();
}

// The season is set before the stamp is placed, because the position is worked out from the
// stamp's own size. Its right edge meets the edge of the screen, and it straddles the line under
// the photo: with the line at 800 and a stamp 200 high, it starts at 700.
void FoodDetailsScreen::onMainImageLoaded()
{
    DetailsScreen::onMainImageLoaded();
    season_stamp->setSeason(loadedFoodData.season_start, loadedFoodData.season_end);
    season_stamp->setPosition(StateMachine::screen_width - season_stamp->width(),
                              image_bottom_line->y() - int(season_stamp->height() / 2));
}

// A related food is of the kind this screen shows, so the base handles it. A related recipe needs
// another screen and goes out as a request instead.
void FoodDetailsScreen::showRelatedFood()
{
    showRelatedItem();
}

void FoodDetailsScreen::showRelatedRecipe()
{
    dispatchEventWith(Request::SHOW_RECIPE);
}
