#pragma once

#include "platform/kit/ImageLoader.h"
#include "ui/TouchableButton.h"

/// A touch button that shows one picture at the screen scale.
class ImageButton : public TouchableButton {
public:
    /// Shows the texture, or without one loads the packaged picture at `source`.
    explicit ImageButton(const Texture& texture = {}, const QString& source = {});

    /// Moves the picture inside the button.
    void setOffset(double x = 0, double y = 0) { image->setPosition(x, y); }

    const Texture texture;
    ImageLoader* const image;
};
