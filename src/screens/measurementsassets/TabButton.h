#pragma once

#include "ui/TouchableButton.h"

/// A tab of the measurements screen, nearly half the screen wide.
class TabButton : public TouchableButton {
public:
    explicit TabButton(const QString& text);
};
