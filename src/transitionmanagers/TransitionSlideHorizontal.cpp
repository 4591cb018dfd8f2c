/*
 * Slides the new screen in from one side and, for a push, the old one out at the other. The
 * navigator calls `onTransition`, which starts the slide at once or first lets the old screen
 * finish its own exit. The saved screens and callback carry the change across these waits until
 * `tween_onComplete` reports its end.
 */
#include "transitionmanagers/TransitionSlideHorizontal.h"

#include "platform/display/Tweener.h"
#include "platform/kit/ScreenNavigator.h"
#include "screens/ExtendedScreen.h"

TransitionSlideHorizontal::TransitionSlideHorizontal(ScreenNavigator* navigator)
    : QObject(navigator)
    , navigator(navigator)
{
    navigator->setTransition([this](Screen* oldScreen, Screen* newScreen, std::function<void()> onComplete) {
        onTransition(static_cast<ExtendedScreen*>(oldScreen), static_cast<ExtendedScreen*>(newScreen),
                     std::move(onComplete));
    });
}

void TransitionSlideHorizontal::onTransition(ExtendedScreen* oldScreen, ExtendedScreen* newScreen,
                                             std::function<void()> onComplete)
{
    if (Tweener::isTweening(oldScreen))
        Tweener::removeAllTweens();
    // A screen that an abandoned change was waiting for must not start this one's slide.
    if (savedOldScreen)
        savedOldScreen->removeEventListener(Event::COMPLETE, this);

    savedOldScreen = oldScreen;
    savedNewScreen = newScreen;
    savedCompleteCallback = std::move(onComplete);
    // With only one screen there is nothing to slide, so it is put in place and the change
    // completes at once.
    if (!oldScreen || !newScreen) {
        (oldScreen ? oldScreen : newScreen)->setX(0);
        tween_onComplete();
        return;
    }

    // Keeps the new screen out of view while the old one is still finishing.
    newScreen->setX(navigator->width());
    if (!old_screen_transition_matters) {
        doTransition();
        return;
    }
    // Registered before the exit starts, in case it completes immediately.
    oldScreen->addOnceListener(Event::COMPLETE, this, &TransitionSlideHorizontal::doTransition);
    oldScreen->doTransitionOut();
}

void TransitionSlideHorizontal::doTransition()
{
    // At a width of 1000, going left starts the new screen at 1000 and pushes the old one to
    // -1000; otherwise the signs swap.
    const double from = direction == DIRECTION_LEFT ? navigator->width() : -navigator->width();
    savedOldScreen->setX(0);
    savedNewScreen->setX(from);
    if (type == TYPE_PUSH)
        Tweener::addTween(savedOldScreen, {.x = -from, .time = time, .easing = Easing::EaseInOutCubic});
    Tweener::addTween(savedNewScreen,
                      {.x = 0, .time = time, .easing = Easing::EaseInOutCubic, .onComplete = [this] {
                           tween_onComplete();
                       }});
}

void TransitionSlideHorizontal::tween_onComplete()
{
    savedOldScreen = nullptr;
    // Empties the member before the call, so a change started by the callback can store its own.
    std::exchange(savedCompleteCallback, nullptr)();
}
