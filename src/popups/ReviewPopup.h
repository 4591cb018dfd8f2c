#pragma once

#include "platform/display/Sprite.h"

class ReviewPopup : public Sprite {
public:
    static ReviewPopup* getInstance(class ReviewButton*) { return nullptr; }
};
