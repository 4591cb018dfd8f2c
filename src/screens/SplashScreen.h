#pragma once

#include "platform/device/Timer.h"
#include "screens/ExtendedScreen.h"

/// The logo and a picture for one second, then the main menu, or the wizard while setup is not complete.
class SplashScreen : public ExtendedScreen {
protected:
    void initialize() override;

private:
    void onTimer();

    Timer timer;
};
