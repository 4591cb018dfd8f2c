#pragma once

#include "platform/display/Sprite.h"

class ImageButton;
class Quad;

/// The sponsor's picture over the whole screen, fading in each time it is shown.
class SponsorBanner : public Sprite {
public:
    /// Made on first use; the stage keeps it.
    static SponsorBanner* getInstance();

    SponsorBanner();

private:
    void fadeIn();
    void close();

    static inline QPointer<SponsorBanner> instance;

    Quad* podloga;
    ImageButton* picture;
    ImageButton* closeButton;
};
