#pragma once

#include "platform/display/Sprite.h"

class ImageLoader;
class Label;
class Quad;

/// An author's card: a picture across the screen, and under it a name, a title and a biography.
class PersonInfo : public Sprite {
public:
    PersonInfo();

    /// `image` is a file in data/graphics/. Its room is kept free, so nothing moves when it arrives.
    void showPersonData(const QString& name, const QString& title, const QString& info, const QString& image);

    /// The bottom of the biography.
    int visina = 0;

private:
    void onPhotoLoaded();

    ImageLoader* photo;
    Quad* lowerLine;
    ImageLoader* symbol;
    Label* nameLabel;
    Label* titleLabel;
    Label* biography;
};
