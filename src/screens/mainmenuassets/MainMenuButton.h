#pragma once

#include "screens/mainmenuassets/MenuEntry.h"

/// A large entry of the main menu.
class MainMenuButton : public MenuEntry {
public:
    MainMenuButton(const Texture& icon, const QString& text)
        : MenuEntry({.width = 655, .height = 130, .iconX = 5, .iconY = 32, .textSize = 60, .textY = 30}, icon,
                    text)
    {
    }
};
