#pragma once

#include "screens/ExtendedScreen.h"
#include "ui/PackagedText.h"

class BabyButton;
class BabyHeader;
class BabyInfo;
class ExtendedScrollContainer;
struct SettingsTexts;

/// The language, the baby's profile, the units, and the way to the instructions and the terms. The
/// language and the units are stored as they change, the profile when the screen is left.
class SettingsScreen : public ExtendedScreen {
public:
    /// Scrolls to the top, loads the texts and builds the sections with them.
    void loadSettingsInfo();
    /// Stores the profile, if it is complete.
    void doTransitionOut() override;

protected:
    void initialize() override;
    void draw() override;

private:
    BabyButton* makeButton(const QString& label, const QString& request);
    void onSlideIn();
    void showSections(const SettingsTexts& texts);
    /// Both give the bottom edge of what they have put at `y`.
    double showExplanation(const QString& text, double y);
    double showControl(DisplayObject* control, double y);
    void centre(DisplayObject* control) const;

    BabyHeader* header = nullptr;
    ExtendedScrollContainer* container = nullptr;
    BabyInfo* profile = nullptr;
    BabyButton* instructionsButton = nullptr;
    BabyButton* termsButton = nullptr;
    PackagedText file;
};
