#pragma once

#include "core/MeasurementObject.h"
#include "platform/display/Sprite.h"

class ImageButton;
class Texture;

/// One row of the history: its number, the date, the value in the units now in use, and a delete button.
class PrevMeasureItem : public Sprite {
public:
    /// The oldest record has the ordinal 1.
    PrevMeasureItem(const MeasurementObject& record, int ordinal, const Texture& deletePicture);

    const MeasurementObject my_data;
    ImageButton* del_btn;
};
