#pragma once

#include "platform/display/Sprite.h"

class BabyFooter;
class ExtendedScrollingEvent;
class KeyboardEvent;
class ReviewButton;
class ScreenNavigator;

/// The root of the display: the navigator with its screens, the footer above it, and on top whichever
/// popup is open. It also decides where the device's back key leads.
class VexelScene : public Sprite {
public:
    VexelScene();
    ~VexelScene() override;

    static inline VexelScene* instance = nullptr;
    static inline ScreenNavigator* navigator = nullptr;
    static inline BabyFooter* footer = nullptr;

    void showReviewPopup(ReviewButton* button);
    void hideReviewPopup();
    /// For "weight" or "height".
    void showNewMeasurementPopup(const QString& type);
    void hideNewMeasurementPopup();
    void showFullScreenBanner();
    void hideFullScreenBanner();

private:
    void init();
    void addScreens();
    void showFirstScreen();
    void onContentScrolled(ExtendedScrollingEvent& event);
    void checkKeypress(KeyboardEvent& event);
    void showPopup(Sprite*& place, Sprite* popup);
    void hidePopup(Sprite*& place);

    /// Each is set while that popup is shown.
    Sprite* review_popup = nullptr;
    Sprite* new_measurement_popup = nullptr;
    Sprite* fullscreen_banner = nullptr;
};
