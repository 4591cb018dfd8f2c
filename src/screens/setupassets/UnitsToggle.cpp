/*
 * Starts left for metric, right otherwise; the base constructor registers its own listener on the
 * switch first, so `position` is current in this handler.
 */
#include "screens/setupassets/UnitsToggle.h"

#include "screens/setupassets/SettingsTexts.h"
#include "ui/Theme.h"

UnitsToggle::UnitsToggle(const SettingsTexts& texts)
    : BabyToggle(isMetric() ? POSITION_LEFT : POSITION_RIGHT, texts.metric, texts.american)
{
    toggle->addEventListener(Event::CHANGE, this, [this] {
        StateMachine::setUnitSystem(position == POSITION_LEFT ? StateMachine::UNITS_METRIC
                                                              : StateMachine::UNITS_AMERICAN);
    });
}
