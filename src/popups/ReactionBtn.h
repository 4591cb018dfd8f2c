#pragma once

#include "ui/TouchableButton.h"

#include <QRgb>

class ImageLoader;
class Label;
class Quad;

/// The good or the bad reaction in the review popup: a tile that fills with its colour when it is chosen.
class ReactionBtn : public TouchableButton {
public:
    /// The size is in pixels.
    ReactionBtn(double width, double height, bool alergic = false);

    void activate();
    void deactivate();

    const bool alergic;

private:
    const QRgb color;
    Quad* background;
    ImageLoader* icon;
    Label* label;
};
