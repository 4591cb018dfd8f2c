#pragma once

#include "ui/TouchableButton.h"

class Label;

/// One row of the language choice. A language's code is its own name for itself, so it is never translated.
class LanguageButton : public TouchableButton {
public:
    explicit LanguageButton(const QString& language);

    Label* label;
};
