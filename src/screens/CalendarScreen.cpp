/*
 * Nests a vertical scroller holding the month columns in a horizontal one that pages through them.
 * The calendar is built only after the slide-in, so paging events may come before there are any
 * columns. Every sideways movement chooses the columns to show, and every movement in either
 * direction then lets the shown columns hide their groups that are out of view.
 */
#include "screens/CalendarScreen.h"

#include "screens/calendarassets/CalendarColumn.h"
#include "screens/calendarassets/CalendarColumnHeader.h"
#include "screens/calendarassets/CalendarGroup.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/BabyFooter.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/Request.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array kMonths{5, 6, 7, 8, 9, 10, 11, 12, 15};
constexpr int kColumnsPerPage = 2;

double columnWidth()
{
    return StateMachine::screen_width / kColumnsPerPage;
}

} // namespace

void CalendarScreen::initialize()
{
    horizontal = add<ExtendedScrollContainer>(Qt::Horizontal);
    // A page is one column wide although two fit on the screen, so each step brings in one new
    // column and keeps one.
    horizontal->setPageSize(columnWidth());
    horizontal->addEventListener(Scroller::SCROLL_START, this, &CalendarScreen::onPaging);
    horizontal->addEventListener(Scroller::SCROLL, this, &CalendarScreen::onPaging);
    // At rest no spare columns are needed, so those shown during the movement are hidden again.
    horizontal->addEventListener(Scroller::SCROLL_COMPLETE, this,
                                 [this] { hide_invisible_columns(horizontal->pageIndex(), 0); });

    header = add<BabyHeader>(Request::SHOW_MAIN_MENU);
    header->setTitle(translated("KALENDAR header title"));
    afterSlideIn(&CalendarScreen::onSlideInComplete);
}

void CalendarScreen::draw()
{
    fillBelow(header, horizontal);
}

void CalendarScreen::onSlideInComplete()
{
    createCalendar();
    hide_invisible_columns(0, 0);
    VexelScene::footer->showMe(BabyFooter::SLIDE_TIME);
}

void CalendarScreen::createCalendar()
{
    vertical = horizontal->add<ExtendedScrollContainer>();
    // Set before the size, since the height is what remains below this y.
    vertical->setY(px(CalendarColumnHeader::HEIGHT));
    vertical->setSize(width(), horizontal->height() - vertical->y());
    vertical->setDecelerationRate(ScrollMotion::FAST_DECELERATION);
    VexelScene::footer->leaveRoomBelow(vertical);
    vertical->enableExtendedScrollingEvents();
    vertical->addEventListener(Scroller::SCROLL, this, &CalendarScreen::hideGroupsOutOfView);

    for (int index = 0; const int month : kMonths) {
        // The headers belong to the horizontal container, so they move sideways with their columns
        // but stay put when the columns scroll up and down.
        headers.push_back(
            horizontal->add<CalendarColumnHeader>(translated(QString::number(month) + "+ mjeseci")));
        columns.push_back(vertical->add<CalendarColumn>(month, index));
        headers.back()->setX(index * columnWidth());
        columns.back()->setX(index * columnWidth());
        ++index;
    }
    // Has to wait until all columns exist, because it compares their groups.
    if (StateMachine::calendar_columns_in_grid)
        alignGroups();
}

void CalendarScreen::alignGroups()
{
    // Gives the groups with the same index one height across all columns: 120, 200 and 90 all
    // become 200. Every column must have at least as many groups as the first. The columns are
    // rearranged only after all heights are final.
    for (int group = 0; group < columns.front()->broj_grupa; ++group) {
        int tallest = 0;
        for (const CalendarColumn* column : columns)
            tallest = std::max(tallest, column->groups[group]->visina);
        for (CalendarColumn* column : columns)
            column->groups[group]->visina = tallest;
    }
    for (CalendarColumn* column : columns)
        column->arrangeGroups();
}

void CalendarScreen::onPaging()
{
    // The listeners are attached in `initialize`, before `createCalendar` has made the vertical
    // container.
    if (!vertical)
        return;
    // Reaching exactly to the screen's right edge keeps its bar there, and every cell in view touchable.
    // It must never outgrow the grid: a pull past the last page would then make room for another.
    vertical->setWidth(std::min(width() + horizontal->scrollPosition(), kMonths.size() * columnWidth()));
    // One long drag, or several quick ones, pass more than one page before the movement ends.
    hide_invisible_columns(int(std::round(horizontal->scrollPosition() / columnWidth())), 1);
}

void CalendarScreen::hide_invisible_columns(int page, int extra)
{
    visible_columns.clear();
    for (CalendarColumn* column : columns) {
        // The same index serves both vectors, so headers and columns must be added in step.
        const int index = column->column_index;
        const bool inView = index >= page - extra && index < page + kColumnsPerPage + extra;
        column->setVisible(inView);
        headers[index]->setVisible(inView);
        if (inView)
            visible_columns.push_back(column);
    }
    // A column that was hidden has missed the vertical scrolling since then, so its groups are
    // brought up to date at once.
    hideGroupsOutOfView();
}

void CalendarScreen::hideGroupsOutOfView()
{
    // Before the calendar is built this list is empty, so the null `vertical` is not touched.
    for (CalendarColumn* column : visible_columns)
        column->hide_invisible_groups(vertical->scrollPosition());
}
