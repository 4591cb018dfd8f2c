#pragma once

#include "platform/device/Timer.h"
#include "screens/ExtendedScreen.h"

class BabyInfo;
class ImageButton;
class LanguageChoice;
class SponsorBanner;
class UnitsBlob;

/// The first run's wizard: the language, the baby's profile and the units, between two arrows. The profile
/// is stored only at the end, and only when it is complete.
class SetupScreen : public ExtendedScreen {
public:
    void doTransitionOut() override;

    /// Where the Next arrow starts, and where a complete profile brings it.
    static int nextHomeX();
    /// Slides the Next arrow in from the left, after that many seconds.
    void bringInNext(double delay);

    /// Public, since the pages show and hide the Next arrow.
    ImageButton* next = nullptr;
    ImageButton* prev = nullptr;

protected:
    void initialize() override;

private:
    ImageButton* addArrow(const QString& sprite, double x, void (SetupScreen::*onTap)());
    void showFirstPage();
    void enter(int scene, double delay);
    void onNext();
    void onPrevious();
    void finish();

    LanguageChoice* languagePage = nullptr;
    BabyInfo* profilePage = nullptr;
    UnitsBlob* unitsPage = nullptr;
    /// The page shown or entering, from 1; 0 before the first.
    int current_scene = 0;
    Timer pageAppearance;
    /// The wizard shows no sponsor at present.
    [[maybe_unused]] SponsorBanner* sponsorBanner = nullptr;
};
