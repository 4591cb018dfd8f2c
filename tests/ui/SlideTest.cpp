/*
 * Tests how the navigator swaps screens with a horizontal slide, on a bare stage without the
 * application. Screens A, B and C write their arrival, leaving and deletion to a shared log, whose
 * order is what the tests compare. A is shown before each test, so its arrival comes first in the
 * log.
 */
#include "driver/StageTest.h"
#include "screens/ExtendedScreen.h"
#include "transitionmanagers/TransitionSlideHorizontal.h"

namespace {

/// Notes what happens to it, and leaves only when the test lets it.
struct SlowScreen : ExtendedScreen {
    explicit SlowScreen(QStringList& log)
        : log(log)
    {
    }
    ~SlowScreen() override { log.append(screenID() + " dropped"); }
    void initialize() override { afterSlideIn(&SlowScreen::arrived); }
    void arrived() { log.append(screenID() + " arrived"); }
    // Does not report that it is done, so the test decides when by sending Event::COMPLETE.
    void doTransitionOut() override { log.append(screenID() + " leaving"); }

    QStringList& log;
};

struct SlideTest : StageTest {
    SlideTest()
    {
        for (const char* id : {"A", "B", "C"})
            navigator->addScreen(id, {[this] { return new SlowScreen(log); }, {{"showC", "C"}}});
        slide->type = SlideSettings::TYPE_PUSH;
        navigator->showScreen("A");
        first = navigator->activeScreen();
    }
    // The log is destroyed before the stage of the base class, and the screens still write to it
    // as they are deleted, so the stage has to go first.
    ~SlideTest() override { stage.reset(); }

    QStringList log;
    ScreenNavigator* navigator = stage->add<ScreenNavigator>();
    TransitionSlideHorizontal* slide = new TransitionSlideHorizontal(navigator);
    Screen* first;
};

TEST_F(SlideTest, WaitsForTheOldScreenAndThenPushesItOut)
{
    slide->old_screen_transition_matters = true;
    slide->direction = SlideSettings::DIRECTION_RIGHT;
    navigator->showScreen("B");
    wait(2000);
    EXPECT_EQ(first->x(), 0);

    first->dispatchEventWith(Event::COMPLETE);
    wait(250);
    // Half way, both have moved by 300 and stay 600 apart, as the new screen pushes the old one.
    EXPECT_EQ(first->x(), 300);
    EXPECT_EQ(navigator->activeScreen()->x(), -300);
    wait(250);
    EXPECT_EQ(log, QStringList({"A arrived", "A leaving", "B arrived", "A dropped"}));
}

TEST_F(SlideTest, IgnoresTheScreenAlreadyShownAndRequestsOfOneBeingLeft)
{
    navigator->showScreen("A");
    EXPECT_FALSE(navigator->isTransitionActive());
    navigator->showScreen("B");
    // A is on its way out, so its request is ignored, though showC is a known event; showNothing
    // is known to no screen.
    first->dispatchEventWith("showC");
    navigator->activeScreen()->dispatchEventWith("showNothing");
    wait(500);
    EXPECT_EQ(log, QStringList({"A arrived", "B arrived", "A dropped"}));
}

TEST_F(SlideTest, DropsBothEarlierScreensWhenInterrupted)
{
    navigator->showScreen("B");
    wait(200);
    // B is the active screen while still sliding in, so its request counts. It never logs an
    // arrival.
    navigator->activeScreen()->dispatchEventWith("showC");
    wait(500);
    EXPECT_EQ(log, QStringList({"A arrived", "A dropped", "C arrived", "B dropped"}));
    EXPECT_EQ(navigator->displayChildren().size(), 1u);
    EXPECT_EQ(navigator->activeScreen()->x(), 0);
}

} // namespace
