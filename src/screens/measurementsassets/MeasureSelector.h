#pragma once

#include "platform/display/Sprite.h"

class Quad;
class TabButton;

/// The weight and height tabs, with a hairline that runs over the active one and under the other.
class MeasureSelector : public Sprite {
public:
    /// Starts on the weight.
    MeasureSelector();

    void showWeight() { activate(weight_btn, height_btn); }
    void showHeight() { activate(height_btn, weight_btn); }

    TabButton* const weight_btn;
    TabButton* const height_btn;

private:
    void activate(TabButton* active, TabButton* inactive);

    Quad* topLine;
    Quad* bottomLine;
};
