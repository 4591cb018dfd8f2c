#pragma once

#include "screens/TextScreen.h"

/// The terms of use: the first screen of every start until they are accepted.
class EulaScreen : public TextScreen {
protected:
    Page page() const override;
    void onButton() override;
};
