#pragma once

#include "core/SlideSettings.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ExtendedScreen;
class ScreenNavigator;

/// The slide between two screens. It makes itself the navigator's transition, and lives as long as that.
class TransitionSlideHorizontal : public QObject, public SlideSettings {
public:
    explicit TransitionSlideHorizontal(ScreenNavigator* navigator);

private:
    void onTransition(ExtendedScreen* oldScreen, ExtendedScreen* newScreen, std::function<void()> onComplete);
    void doTransition();
    void tween_onComplete();

    ScreenNavigator* navigator;
    QPointer<ExtendedScreen> savedOldScreen;
    QPointer<ExtendedScreen> savedNewScreen;
    std::function<void()> savedCompleteCallback;
};
