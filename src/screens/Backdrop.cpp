/*
 * Places the picture against the right and bottom edges and the logo near the top left, once, from
 * the screen's size at construction.
 */
#include "screens/Backdrop.h"

#include "assets/EmbeddedPictures.h"
#include "ui/Theme.h"

bool Backdrop::isCompact()
{
    return StateMachine::screen_height < 970;
}

Backdrop::Backdrop()
    : picture(addPicture(this, mainMenuSprite("menu-image-bottom-cropped")))
    , logo(addPicture(this, MainLogo_Bmp::texture()))
{
    setTouchable(false);

    // On a compact screen the lowest tenth hangs below the edge: of a picture 500 high, 450 stay
    // in view.
    const double heightInView = isCompact() ? int(COMPACT_SCALE * picture->height()) : picture->height();
    picture->setPosition(StateMachine::screen_width - picture->width(),
                         StateMachine::screen_height - heightInView);

    logo->setTextureScale(scaled(0.65));
    logo->setPosition(px(60), px(isIos() ? 100 : 60));
}
