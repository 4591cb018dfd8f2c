#pragma once

#include "screens/setupassets/SetupBlob.h"
#include "ui/PackagedText.h"

class BabyToggle;
class ExtendedScreen;
struct SettingsTexts;

/// The wizard's page for the units. It has only its title until `updateLanguage` is called.
class UnitsBlob : public SetupBlob {
public:
    explicit UnitsBlob(ExtendedScreen* owner);

    void loadSettingsInfo();
    /// Translates the title and loads the texts again.
    void updateLanguage();

private:
    void settingsLoaded(const SettingsTexts& texts);

    Label* description;
    BabyToggle* toggle = nullptr;
    PackagedText file;
};
