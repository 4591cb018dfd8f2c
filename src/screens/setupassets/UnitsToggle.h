#pragma once

#include "styledcontrols/BabyToggle.h"

struct SettingsTexts;

/// The toggle between metric and US customary units. It starts at the units in use and stores each change.
class UnitsToggle : public BabyToggle {
public:
    explicit UnitsToggle(const SettingsTexts& texts);
};
