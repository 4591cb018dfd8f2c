#include "ui/ImageButton.h"

#include "core/StateMachine.h"

ImageButton::ImageButton(const Texture& texture, const QString& source)
    : texture(texture)
    , image(add<ImageLoader>(texture, StateMachine::screen_scale))
{
    if (texture.isNull())
        image->setSource(source);
}
