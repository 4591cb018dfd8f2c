/*
 * Draws a column's heading, half a screen wide, with its title in capitals.
 */
#include "screens/calendarassets/CalendarColumnHeader.h"

#include "ui/Theme.h"

CalendarColumnHeader::CalendarColumnHeader(const QString& title)
{
    setTouchable(false);
    const double columnWidth = StateMachine::screen_width / 2;
    add<Quad>(columnWidth, px(HEIGHT), 0xF2F2F2);
    // One pixel in from the right edge, so the line falls within this column.
    addVerticalLine(this, px(HEIGHT), 0xD2D2D2)->setX(columnWidth - 1);

    auto* label = add<Label>(bold(50, kBlack, TextAlign::Center), title.toUpper());
    label->setWidth(columnWidth);
    label->setY(px(50));
}
