/*
 * Fills a column with the catalogue's groups for one month and stacks them. Scrolling can then
 * hide groups by the positions and heights that `arrangeGroups` has set, so it must run again when
 * a height changes.
 */
#include "screens/calendarassets/CalendarColumn.h"

#include "core/DataManager.h"
#include "core/StateMachine.h"
#include "screens/calendarassets/CalendarGroup.h"

CalendarColumn::CalendarColumn(int month, int index)
    : month(month)
    , column_index(index)
{
    const CatalogueGroups catalogue = DataManager::getGroupedFoodsList();
    broj_grupa = int(catalogue.size());
    for (const CatalogueGroup& group : catalogue) {
        if (StateMachine::calendar_columns_in_grid
            || std::ranges::count(group.children, month, &CatalogueItem::months) > 0)
            groups.push_back(add<CalendarGroup>(group, month));
    }
    arrangeGroups();
}

void CalendarColumn::arrangeGroups()
{
    visina = 0;
    for (CalendarGroup* group : groups) {
        group->resizeSeparatorLine();
        group->setY(visina);
        // Groups 100 and 50 high stand at 0 and 100, and the column is 150 high.
        visina += group->visina;
    }
}

void CalendarColumn::hide_invisible_groups(double scrollY)
{
    // Touching an edge counts: at scroll position 500, a group from 400 to 500 stays visible.
    for (CalendarGroup* group : groups)
        group->setVisible(group->y() + group->visina >= scrollY
                          && group->y() <= scrollY + StateMachine::screen_height);
}
