#pragma once

#include "core/Navigation.h"
#include "platform/kit/ScreenNavigator.h"
#include "transitionmanagers/TransitionSlideHorizontal.h"

/// The kit's navigator, with the face through which the logic follows it.
class AppNavigator : public ScreenNavigator, public Navigation {
public:
    QString activeScreenID() const override { return ScreenNavigator::activeScreenID(); }
    void addChangeListener(QObject* owner, std::function<void()> listener) override
    {
        addEventListener(Event::CHANGE, owner, std::move(listener));
    }
    SlideSettings* createSlideTransition() override { return new TransitionSlideHorizontal(this); }
};
