#pragma once

#include "platform/display/Sprite.h"

class TouchEvent;

/// The base of our own buttons. A touch that ends close to where it began is a tap, and sends a bubbling
/// `Event::SELECT`; one that drags the content around the button is not.
class TouchableButton : public Sprite {
public:
    TouchableButton();

    /// In stage pixels.
    static inline int movement_tolerance = 20;
    static void setMovementTolerance(int pixels);

private:
    void onTouch(TouchEvent& event);
};
