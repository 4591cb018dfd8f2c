#pragma once

#include "platform/display/Sprite.h"
#include "platform/io/URLLoader.h"

class ImageButton;

/// The sponsor's picture beside the logo. It shows nothing until it has been loaded.
class SponsorStrip : public Sprite {
public:
    SponsorStrip();

    /// Downloads the sponsor's description and then the picture. Without a description it uses the one
    /// that an earlier run stored.
    void load();
    /// Makes the picture lead nowhere.
    void ignoreTaps();

private:
    void descriptionLoaded();
    void loadPicture();
    void showPicture();
    void goToSponsor();

    URLLoader download;
    ImageButton* button = nullptr;
};
