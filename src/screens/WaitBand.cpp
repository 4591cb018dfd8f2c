/*
 * Lays a line of white text, the baby's name in capitals and the advice, over a translucent red
 * band as wide as the screen.
 */
#include "screens/WaitBand.h"

#include "ui/Theme.h"

WaitBand::WaitBand(const QString& advice)
{
    setTouchable(false);
    auto* not_safe_quad = add<Quad>(StateMachine::screen_width, scaled(100), kNotNowRed);
    not_safe_quad->setAlpha(0.75);

    constexpr int kTextSize = 35;
    auto* not_safe_label =
        add<Label>(bold(kTextSize, kWhite), StateMachine::baby_name.toUpper() + ' ' + advice);

    // A long name makes the line wider than the screen, so it shrinks about its middle.
    const double fullHeight = not_safe_label->height();
    const double room = StateMachine::screen_width - 2 * px(20);
    // Tries 34, 33 and so on until the line fits, and stops before the scaled size reaches zero.
    for (int size = kTextSize - 1; not_safe_label->width() > room && px(size) > 0; --size)
        not_safe_label->setFormat(bold(size, kWhite));
    // A line shrunk from 40 to 30 high moves down by 5.
    not_safe_label->setPosition(centredX(not_safe_label, StateMachine::screen_width),
                                px(25) + int((fullHeight - not_safe_label->height()) / 2));
}
