#pragma once

#include "screens/TextScreen.h"

/// How to use the application. Opened from the settings, and leads back to them.
class InstructionsScreen : public TextScreen {
protected:
    Page page() const override;
    void onButton() override;
};
