#pragma once

/// The footer tab bar, as the logic drives it. The root scene puts it in `StateMachine::footer`.
class Footer {
public:
    static constexpr int TAB_FOODS = 1;
    static constexpr int TAB_RECIPES = 2;
    static constexpr int TAB_CALENDAR = 3;

    virtual ~Footer() = default;

    /// Builds the tabs in the current colours and language.
    virtual void init() = 0;
    /// Slides out of view over that many seconds.
    virtual void hideMe(double time = 0) = 0;
    virtual void deactivateAllButtons() = 0;
    virtual void activateButton(int tab) = 0;
};
