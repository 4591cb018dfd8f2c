#pragma once

#include "screens/ExtendedScreen.h"

class BabyHeader;
class CalendarColumn;
class CalendarColumnHeader;
class ExtendedScrollContainer;

/// The foods by starting month. Two columns fill the screen; they are paged sideways one at a time and
/// scrolled up and down together. Nothing is clipped, so what is out of view is hidden instead.
class CalendarScreen : public ExtendedScreen {
protected:
    void initialize() override;
    void draw() override;

private:
    void onSlideInComplete();
    void createCalendar();
    void alignGroups();
    void onPaging();
    /// Shows the page's two columns and `extra` more on either side.
    void hide_invisible_columns(int page, int extra);
    void hideGroupsOutOfView();

    BabyHeader* header = nullptr;
    ExtendedScrollContainer* horizontal = nullptr;
    /// Lies inside the horizontal container, below the columns' headers.
    ExtendedScrollContainer* vertical = nullptr;
    std::vector<CalendarColumn*> columns;
    std::vector<CalendarColumnHeader*> headers;
    std::vector<CalendarColumn*> visible_columns;
};
