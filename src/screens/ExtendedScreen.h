#pragma once

#include "platform/kit/ScreenNavigator.h"

/// The base of every screen.
class ExtendedScreen : public Screen {
public:
    /// Called before the slide, when that is set to wait. An override cleans up or plays its own exit,
    /// and then calls this one, which lets the slide start.
    virtual void doTransitionOut() { dispatchEventWith(Event::COMPLETE); }

protected:
    /// Runs a member function once, when this screen has slid in. To be called from `initialize`.
    template <typename Self>
    void afterSlideIn(void (Self::*handler)())
    {
        owner()->addOnceListener(ScreenNavigator::TRANSITION_COMPLETE, static_cast<Self*>(this), handler);
    }

    /// Gives the body all the room that the header leaves.
    void fillBelow(const Control* header, Control* body) const
    {
        body->setY(int(header->height()));
        body->setSize(width(), height() - body->y());
    }
};
