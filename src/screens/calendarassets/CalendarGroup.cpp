/*
 * Stacks the group's title and the cells of the foods that start in the given month, then draws
 * the line at the height reached. The line does not follow `visina`, so whoever raises `visina`
 * must call resizeSeparatorLine() afterwards.
 */
#include "screens/calendarassets/CalendarGroup.h"

#include "screens/calendarassets/CalendarButton.h"
#include "ui/Theme.h"

CalendarGroup::CalendarGroup(const CatalogueGroup& group, int month)
    : visina(px(150))
{
    const double columnWidth = StateMachine::screen_width / 2;
    auto* title = add<Label>(bold(45, kBlack, TextAlign::Center), group.group.name);
    title->setWidth(columnWidth);
    title->setY(px(50));

    const BitmapTextFormat cellFormat = bold(44, kBlack, TextAlign::Center);
    for (const CatalogueItem& food : group.children) {
        if (food.months != month)
            continue;
        add<CalendarButton>(food, cellFormat)->setPosition(px(35), visina);
        // In design units, two matching foods sit at 150 and 270 and leave `visina` at 390.
        visina += px(120);
    }

    separator = addVerticalLine(this, visina);
    separator->setX(columnWidth - 1);
}

void CalendarGroup::resizeSeparatorLine()
{
    separator->setHeight(visina);
}
