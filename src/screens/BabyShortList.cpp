/*
 * Stacks one row for each item below a horizontal line and handles taps on all of them with one
 * listener, which stores the chosen item before it calls back.
 */
#include "screens/BabyShortList.h"

#include "core/SelectedItem.h"
#include "screens/BabyShortListItem.h"
#include "screens/TallBabyShortListItem.h"
#include "ui/Theme.h"

BabyShortList::BabyShortList(const QList<CatalogueItem>& items, QString listType,
                             std::function<void()> onFood, std::function<void()> onRecipe)
    : type(std::move(listType))
    , showRelatedFood(std::move(onFood))
    , showRelatedRecipe(std::move(onRecipe))
{
    addHorizontalLine(this, px(RelatedRow::WIDTH));
    for (int i = 0; i < items.size(); ++i) {
        RelatedRow* row = nullptr;
        // The type must be one of the two constants: here anything else gets a food row, while a
        // tap on it would count as a recipe.
        if (type == TYPE_RECIPE)
            row = add<TallBabyShortListItem>(items[i]);
        else
            row = add<BabyShortListItem>(items[i]);
        // With a scale of 1, rows 169 high start at 21, 220 and 419.
        row->setY(int(i * (row->height() + scaled(30)) + scaled(20)) + 1);
    }
    addEventListener(Event::SELECT, this, &BabyShortList::itemOnListSelected);
}

void BabyShortList::itemOnListSelected(Event& event)
{
    // The cast is unchecked, so only rows may send a select event through this list.
    const CatalogueItem& item = static_cast<RelatedRow*>(event.target)->data;
    if (type == TYPE_FOOD) {
        SelectedItem::select(DataManager::SOURCE_TYPE_FOODS, item);
        showRelatedFood();
    } else {
        SelectedItem::select(DataManager::SOURCE_TYPE_RECIPES, item);
        showRelatedRecipe();
    }
}
