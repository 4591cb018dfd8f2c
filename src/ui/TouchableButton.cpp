#include "ui/TouchableButton.h"

#include "events/TouchableButtonEvent.h"
#include "platform/device/DebugConsole.h"
#include "platform/display/TouchEvent.h"

#include <QLineF>

TouchableButton::TouchableButton()
{
    addEventListener(TouchEvent::TOUCH, this, &TouchableButton::onTouch);
}

void TouchableButton::setMovementTolerance(int pixels)
{
    movement_tolerance = pixels;
    trace("TouchableButton - movement_tolerance:", pixels);
}

void TouchableButton::onTouch(TouchEvent& event)
{
    const Touch& touch = event.touch;
    const bool isNear = QLineF(touch.start, touch.position).length() < movement_tolerance;
    switch (touch.phase) {
    case TouchPhase::Began:
        dispatchEvent(TouchableButtonEvent(TouchableButtonEvent::BTN_DOWN, true));
        break;
    case TouchPhase::Moved:
        if (!isNear)
            dispatchEvent(TouchableButtonEvent(TouchableButtonEvent::BTN_LOST, true));
        break;
    case TouchPhase::Ended:
        dispatchEvent(TouchableButtonEvent(TouchableButtonEvent::BTN_UP, true));
        if (isNear && !touch.cancelled)
            dispatchEventWith(Event::SELECT, true);
        break;
    }
}
