/*
 * Records the tapped item with its source type and picks the matching details request; any type
 * but `TYPE_FOODS` counts as recipes.
 */
#include "styledcontrols/BabyGroupedList.h"

#include "core/SelectedItem.h"
#include "platform/device/DebugConsole.h"
#include "ui/Request.h"

BabyGroupedList::BabyGroupedList(QString type)
    : type(std::move(type))
{
}

QString BabyGroupedList::handOverSelection()
{
    // Not null here: `StyledList` returns early without a selection.
    const CatalogueItem& item = *selectedItem();
    trace("Selected from ", type, ": ", item.id);
    if (type == TYPE_FOODS) {
        SelectedItem::select(DataManager::SOURCE_TYPE_FOODS, item);
        return Request::SHOW_FOOD;
    }
    SelectedItem::select(DataManager::SOURCE_TYPE_RECIPES, item);
    return Request::SHOW_RECIPE;
}
