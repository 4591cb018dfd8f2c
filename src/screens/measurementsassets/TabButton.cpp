/*
 * Centres the text on a white quad 20 pixels narrower than half the screen.
 */
#include "screens/measurementsassets/TabButton.h"

#include "ui/Theme.h"

TabButton::TabButton(const QString& text)
{
    const int tabWidth = int(StateMachine::screen_width / 2) - 20;
    add<Quad>(tabWidth, px(80), kWhite);

    auto* label = add<Label>(bold(40, 0x070707), text);
    label->setPosition(centredX(label, tabWidth), px(20));
}
