#pragma once

#include "ui/TouchableButton.h"

class Texture;

/// The main menu's way to the measurements: a picture with a caption below it.
class MeasureButton : public TouchableButton {
public:
    MeasureButton(const Texture& texture, const QString& text);
};
