#pragma once

#include "platform/display/Texture.h"
#include "ui/TouchableButton.h"

class ImageLoader;

/// A heart that marks the selected food or recipe as a favourite, or takes the mark away.
class FavoriteButton : public TouchableButton {
public:
    /// Shows nothing until it is given a state.
    explicit FavoriteButton(QString kind);

    void setFavoriteState(bool isFavorite);

private:
    void toggle();

    bool is_favorite = false;
    /// The empty heart and the full one.
    Texture tex1;
    Texture tex2;
    ImageLoader* heart;
    QString my_type;
};
