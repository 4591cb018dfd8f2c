#pragma once

#include "ui/ImageButton.h"

/// One of the three tastes in the review popup: a face that is grey until it is chosen.
class BigReviewBtn : public ImageButton {
public:
    /// `type` is one of `ReviewObject`'s tastes.
    BigReviewBtn(const Texture& picture, int type);

    void setState(bool chosen);

    const int type;
};
