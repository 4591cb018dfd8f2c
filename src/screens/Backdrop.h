#pragma once

#include "platform/display/Sprite.h"

class ImageLoader;

/// The logo and the picture along the bottom, behind the main menu and the setup wizard. It takes no
/// touches.
class Backdrop : public Sprite {
public:
    /// What is left of the picture's height, and of the menu's sizes, on a short screen.
    static constexpr double COMPACT_SCALE = 0.9;

    /// Whether the screen is too short for the full layout.
    static bool isCompact();

    Backdrop();

    ImageLoader* const picture;
    ImageLoader* const logo;
};
