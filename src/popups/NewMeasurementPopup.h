#pragma once

#include "platform/display/Sprite.h"

class NewMeasurementPopup : public Sprite {
public:
    static NewMeasurementPopup* getInstance(const QString&) { return nullptr; }
};
