/*
 * Lays a dark sheet, a picture and a close button over the screen, places them once in the
 * constructor and leaves them transparent. Being added to the stage starts the fade-in. A tap on
 * the picture opens the sponsor's page; a tap on the button fades the parts out and hands control
 * to `VexelScene`.
 */
#include "popups/SponsorBanner.h"

#include "Settings.h"
#include "assets/EmbeddedPictures.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

SponsorBanner* SponsorBanner::getInstance()
{
    // A `QPointer` turns null when its object is destroyed, so a later call makes a new banner and
    // does not return a dangling pointer.
    if (!instance)
        instance = Stage::current()->make<SponsorBanner>();
    return instance;
}

SponsorBanner::SponsorBanner()
    : podloga(add<Quad>(StateMachine::screen_width, StateMachine::screen_height, kBlack))
    , picture(add<ImageButton>(Texture(), "data/graphics/banner.jpg"))
    , closeButton(add<ImageButton>(Close_btn_Bmp::texture()))
{
    constexpr QSizeF kPicture(750, 1334);
    constexpr double kInset = 0.91;
    const QSizeF screen(StateMachine::screen_width, StateMachine::screen_height);
    const double fit = std::min(screen.height() / kPicture.height(), screen.width() / kPicture.width());
    // On iOS the inset counts twice. A 750 by 1334 screen has a fit of 1, so k is 0.91, or 0.8281
    // on iOS; at 0.91 the picture is 682.5 wide and stands at x 33.
    const double k = fit * kInset * (isIos() ? kInset : 1);

    picture->image->setTextureScale(k);
    picture->setPosition(int((screen.width() - kPicture.width() * k) / 2),
                         int((screen.height() - kPicture.height() * k) / 2));
    // Centres the button on the picture's top right corner.
    closeButton->setPosition(int(picture->x() + kPicture.width() * k - closeButton->width() / 2),
                             int(picture->y() - closeButton->height() / 2));
    for (DisplayObject* part : displayChildren())
        part->setAlpha(0);

    addEventListener(Event::ADDED_TO_STAGE, this, &SponsorBanner::fadeIn);
    picture->addEventListener(Event::SELECT, this, [] { Device::openInBrowser(Settings::sponsor_url); });
    closeButton->addEventListener(Event::SELECT, this, &SponsorBanner::close);
}

void SponsorBanner::fadeIn()
{
    // Each delay is the end of the fade before it: the sheet runs from 1 to 1.6, the picture to
    // 1.9, the button to 2.1.
    Tweener::addTween(podloga, {.alpha = 0.75, .time = 0.6, .delay = 1});
    Tweener::addTween(picture, {.alpha = 1, .time = 0.3, .delay = 1.6});
    Tweener::addTween(closeButton, {.alpha = 1, .time = 0.2, .delay = 1.9});
}

void SponsorBanner::close()
{
    for (DisplayObject* part : displayChildren())
        Tweener::addTween(part, {.alpha = 0});
    VexelScene::instance->hideFullScreenBanner();
}
