/*
 * Shows a food's name on a button skin and turns a tap into a request for its details.
 */
#include "screens/calendarassets/CalendarButton.h"

#include "core/SelectedItem.h"
#include "ui/Request.h"
#include "ui/Theme.h"

CalendarButton::CalendarButton(CatalogueItem item, const BitmapTextFormat& format)
    : food(std::move(item))
{
    auto* backing = add<Scale9Image>(neutralButtonSkin(), StateMachine::screen_scale);
    backing->setSize(px(472), px(110));

    auto* name = add<Label>(format, food.name);
    name->setWidth(px(472));
    name->setY(px(25));

    addEventListener(Event::SELECT, this, &CalendarButton::onSelected);
}

void CalendarButton::onSelected()
{
    StateMachine::transition->direction = SlideSettings::DIRECTION_LEFT;
    // Selected first, because the request does not say which food is meant.
    SelectedItem::select(DataManager::SOURCE_TYPE_FOODS, food);
    dispatchEventWith(Request::SHOW_FOOD, true);
}
