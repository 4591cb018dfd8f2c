#pragma once

#include "core/Footer.h"
#include "platform/display/Sprite.h"

class Control;
class FooterButton;
class ScreenNavigator;

/// The tab bar at the bottom of the catalogue screens: foods, recipes and calendar.
class BabyFooter : public Sprite, public Footer {
public:
    /// Seconds for a slide that is meant to be seen.
    static constexpr double SLIDE_TIME = 0.3;

    /// Builds no tabs: those wait for `init`, when the language and the colours are known.
    explicit BabyFooter(ScreenNavigator* navigator);

    void init() override;
    /// Lights that tab and leaves the others as they are.
    void activateButton(int tab) override;
    void deactivateAllButtons() override;

    /// Both slide over that many seconds, and leave a bar alone that is there or on its way there.
    void showMe(double time = 0);
    void hideMe(double time = 0) override;
    bool isShown() const { return shown; }
    /// Leaves room of the bar's height after the end of what the body scrolls, so that its last row can
    /// always be scrolled out from under the bar.
    void leaveRoomBelow(Control* body) const;

    /// The bar's height.
    const double visina;
    /// Its y while it is shown.
    double defY = 0;

private:
    void addTab(double width, const QString& key, const QString& icon);
    void onTabSelected(int tab);
    bool isAtOrMovingTo(double target) const;

    ScreenNavigator* navigator;
    std::vector<FooterButton*> tabs;
    bool shown = true;
};
