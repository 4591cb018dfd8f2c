#pragma once

#include "platform/kit/Button.h"

/// A push button in the colour of the baby's sex. Sends `Event::TRIGGERED`.
class BabyButton : public Button {
public:
    /// `min_width` is in design units. A shy button is grey, a big one taller.
    explicit BabyButton(const QString& btn_label, int min_width = 600, bool shy = false, bool big = false);

    /// Takes the colour of the baby's sex as it is now.
    void updateSkin();

private:
    const bool shy;
};
