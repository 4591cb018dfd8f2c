#include "styledcontrols/BabyGroupedList.h"

#include "platform/device/DebugConsole.h"
#include "ui/Request.h"

BabyGroupedList::BabyGroupedList(QString type)
    : type(std::move(type))
{
}

QString BabyGroupedList::handOverSelection()
{
    const CatalogueItem& item = *selectedItem();
    trace("Selected from ", type, ": ", item.id);
    if (type == TYPE_FOODS) {
        StateMachine::selected_food_id = item.id;
        StateMachine::selected_food_name = item.name;
        return Request::SHOW_FOOD;
    }
    StateMachine::selected_recipe_id = item.id;
    StateMachine::selected_recipe_name = item.name;
    return Request::SHOW_RECIPE;
}
