/*
 * Centres the caption below the picture, in a box that sticks out 5 pixels on either side of it.
 */
#include "screens/mainmenuassets/MeasureButton.h"

#include "ui/Theme.h"

MeasureButton::MeasureButton(const Texture& texture, const QString& text)
{
    const auto* picture = add<ImageLoader>(texture, StateMachine::screen_scale);
    auto* caption = add<Label>(bold(28, 0x070707, TextAlign::Center), text);
    caption->setWidth(picture->width() + 10);
    caption->setPosition(-5, int(picture->height() + scaled(7)));
}
