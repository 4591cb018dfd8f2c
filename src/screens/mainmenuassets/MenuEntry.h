#pragma once

#include "ui/TouchableButton.h"

class Texture;

/// What the main menu's large and small entries share: an icon and a label on a white, underlined strip.
class MenuEntry : public TouchableButton {
protected:
    /// In design units, except for `iconX`, which is in real pixels.
    struct Layout {
        double width;
        double height;
        double iconX;
        double iconY;
        double textSize;
        double textY;
    };

    MenuEntry(const Layout& layout, const Texture& icon, const QString& text);
};
