#pragma once

#include "platform/display/Sprite.h"

class CalendarGroup;

/// The foods of one starting month, group below group. In the grid it holds every group, also those that
/// have no food for its month; otherwise only those that have one.
class CalendarColumn : public Sprite {
public:
    CalendarColumn(int month, int index);

    /// Stacks the groups by their heights as they are now.
    void arrangeGroups();
    /// Shows only the groups that reach into a screen's height from that scroll position.
    void hide_invisible_groups(double scrollY);

    const int month;
    const int column_index;
    /// In catalogue order.
    std::vector<CalendarGroup*> groups;
    /// The number of food groups in the catalogue.
    int broj_grupa = 0;
    /// The column's height.
    double visina = 0;
};
