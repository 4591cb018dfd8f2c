#pragma once

#include "screens/mainmenuassets/MenuEntry.h"

/// A small entry of the main menu.
class MainMenuButtonSmall : public MenuEntry {
public:
    MainMenuButtonSmall(const Texture& icon, const QString& text)
        : MenuEntry({.width = 555, .height = 100, .iconX = 9, .iconY = 24, .textSize = 40, .textY = 25}, icon,
                    text)
    {
    }
};
