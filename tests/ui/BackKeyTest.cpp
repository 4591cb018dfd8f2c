/*
 * Presses the back key in various places of the running application and checks where it leads. The
 * outcome is read from the screen then shown and from exitRequests, which counts the requests to
 * end the application. Plain screens are walked through in a table, while an open popup, the
 * banner and a drop-down list have tests of their own, because they keep the key from leaving the
 * screen.
 */
#include "Settings.h"
#include "driver/AppTest.h"
#include "platform/kit/Screen.h"
#include "styledcontrols/BabyPickerList.h"
#include "support/LoopbackServer.h"
#include "ui/VexelScene.h"

#include <QScopedValueRollback>

namespace {

using BackKeyTest = AppTest;

TEST_F(BackKeyTest, SlidesBackToAFixedScreenOrEndsTheApplication)
{
    // The target does not follow from where a screen was opened: FOOD_DETAILS is opened from
    // CALENDAR here, yet goes back to FOOD_LIST.
    const struct {
        QString openedFrom;
        QString screen;
        /// Empty where the application ends.
        QString target;
    } cases[] = {
        {"MAIN_MENU", "FOOD_LIST", "MAIN_MENU"},
        {"MAIN_MENU", "RECIPE_LIST", "MAIN_MENU"},
        {"MAIN_MENU", "CALENDAR", "MAIN_MENU"},
        {"MAIN_MENU", "ABOUT_APP", "MAIN_MENU"},
        {"MAIN_MENU", "POST_LIST", "MAIN_MENU"},
        {"MAIN_MENU", "SETTINGS", "MAIN_MENU"},
        {"MAIN_MENU", "MEASUREMENTS", "MAIN_MENU"},
        {"CALENDAR", "FOOD_DETAILS", "FOOD_LIST"},
        {"FOOD_DETAILS", "RECIPE_DETAILS", "RECIPE_LIST"},
        {"POST_LIST", "POST", "POST_LIST"},
        {"SETTINGS", "MAIN_MENU", ""},
        {"SETTINGS", "EULA", ""},
        {"SETTINGS", "INSTRUCTIONS", ""},
        {"EULA", "SETUP_SCREEN", ""},
    };
    const LoopbackServer blog;
    // Declared after the server, so the old address is restored before the server goes.
    const QScopedValueRollback site(Settings::website_url, blog.address());
    completeFirstRun();
    start();
    ASSERT_EQ(screenID(), ScreenId::SPLASH);
    pressBack();
    EXPECT_EQ(std::exchange(exitRequests, 0), 1);
    settle();

    for (const auto& each : cases) {
        SCOPED_TRACE(each.screen.toStdString());
        open(each.openedFrom);
        StateMachine::setTransitionEffects(0.1, SlideSettings::DIRECTION_LEFT, false);
        open(each.screen);
        pressKey(Qt::Key_Menu);
        ASSERT_EQ(screenID(), each.screen);

        pressBack();
        // Checked in the middle of the slide, where a screen that comes in from the left still has
        // a negative x. When the application ends, nothing slides and x is not negative.
        wait(200);
        const bool ends = each.target.isEmpty();
        EXPECT_EQ(std::exchange(exitRequests, 0), int(ends));
        EXPECT_EQ(screenID(), ends ? each.screen : each.target);
        EXPECT_EQ(screen()->x() < 0, !ends);
        settle();
    }
}

TEST_F(BackKeyTest, DoesNothingWhileAPopupIsOpen)
{
    startAtMainMenu();
    open(ScreenId::MEASUREMENTS);
    VexelScene& scene = *VexelScene::instance;
    scene.showNewMeasurementPopup("weight");
    scene.showNewMeasurementPopup("height");
    pressBack();
    EXPECT_EQ(screenID(), ScreenId::MEASUREMENTS);
    EXPECT_TRUE(shows("CANCEL"));

    // It was shown twice, but is there only once.
    tap("CANCEL");
    pressBack();
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);

    scene.showFullScreenBanner();
    pressBack();
    EXPECT_EQ(exitRequests, 0);
    scene.hideFullScreenBanner();
    pressBack();
    EXPECT_EQ(exitRequests, 1);
}

TEST_F(BackKeyTest, ClosesAnOpenDropDownAndNothingElse)
{
    startAtMainMenu();
    choose("FOODS");
    choose("Choose a filter");
    ASSERT_TRUE(shows("My favorites"));

    pressBack();
    EXPECT_FALSE(shows("My favorites"));
    EXPECT_EQ(screenID(), ScreenId::FOOD_LIST);
    // Still -1, so closing the list has chosen nothing.
    EXPECT_EQ(find<BabyPickerList>()->selectedIndex(), -1);

    pressBack();
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
}

} // namespace
