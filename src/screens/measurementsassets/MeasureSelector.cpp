/*
 * Centres one tab in each half of the screen and shows which is active by opacity and by the
 * position of two half-width lines. Taps are not handled here: whoever listens to the public
 * buttons must call showWeight() or showHeight().
 */
#include "screens/measurementsassets/MeasureSelector.h"

#include "screens/measurementsassets/TabButton.h"
#include "ui/Theme.h"

namespace {

constexpr double kHeight = 94;

int halfScreen()
{
    return int(StateMachine::screen_width / 2);
}

} // namespace

MeasureSelector::MeasureSelector()
    : weight_btn(add<TabButton>(translated("TEŽINA BTN")))
    , height_btn(add<TabButton>(translated("VISINA BTN")))
    , topLine(addHorizontalLine(this, halfScreen()))
    , bottomLine(addHorizontalLine(this, halfScreen()))
{
    weight_btn->setPosition(int(StateMachine::screen_width * 0.25 - weight_btn->width() / 2), px(8));
    height_btn->setPosition(int(StateMachine::screen_width * 0.75 - height_btn->width() / 2), px(8));
    addVerticalLine(this, px(kHeight))->setX(halfScreen());
    bottomLine->setY(px(kHeight));
    showWeight();
}

void MeasureSelector::activate(TabButton* active, TabButton* inactive)
{
    active->setAlpha(1);
    inactive->setAlpha(0.4);
    topLine->setX(active == weight_btn ? 0 : halfScreen());
    // The two positions add up to half the screen, so the lines are never in the same half.
    bottomLine->setX(halfScreen() - topLine->x());
}
