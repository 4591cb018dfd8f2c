#pragma once

#include "platform/display/Sprite.h"

#include <QRgb>

class ImageLoader;
class Label;

/// The base of the blocks that the wizard and the settings share: an icon with a title beside it.
class SetupBlob : public Sprite {
protected:
    static constexpr QRgb kTitleGrey = 0x8D8D8D;
    /// Where the title starts, and the rows under it, while the icon is at the origin. In design units.
    static constexpr double kIndent = 77;

    explicit SetupBlob(const QString& titleText);

    /// Moves the icon to that many pixels, and the title to its right.
    void moveHeading(double x);
    /// Adds a wrapped text at that place, in pixels.
    Label* addDescription(const QString& text, double x, double y);

    ImageLoader* const icon;
    Label* const title;
};
