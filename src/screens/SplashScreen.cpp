/*
 * Places the logo and a picture along the bottom edge, then lets a timer of 1000 milliseconds
 * choose the next screen by whether setup is complete.
 */
#include "screens/SplashScreen.h"

#include "assets/EmbeddedPictures.h"
#include "ui/BabyFooter.h"
#include "ui/Request.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

void SplashScreen::initialize()
{
    addPicture(this, MainLogo_Bmp::texture())->setPosition(int(width() * 0.46), px(145));
    auto* picture = addPicture(this, Splash_image_Bmp::texture());
    picture->setY(height() - picture->height());

    timer.start(1000, [this] { onTimer(); });
}

void SplashScreen::onTimer()
{
    if (!StateMachine::setup_completed) {
        dispatchEventWith(Request::SHOW_SETUP);
        return;
    }
    // Skipped on the way to the wizard, which has returned above.
    VexelScene::footer->init();
    dispatchEventWith(Request::SHOW_MAIN_MENU);
}
