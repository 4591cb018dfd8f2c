/*
 * Drives single controls with presses, moves and releases, and compares what they report or hold
 * with tables of expected results. The fixture starts the application first, because a control is
 * added to the current stage, which exists only after the start. Events are gathered in a list
 * named heard, which is emptied between cases so that one case cannot answer for another.
 */
#include "driver/AppTest.h"
#include "events/ExtendedScrollingEvent.h"
#include "events/TouchableButtonEvent.h"
#include "styledcontrols/BabyToggle.h"
#include "ui/BabyButton.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/TextInputBox.h"
#include "ui/Theme.h"

namespace {

/// Each control is tried on its own, on top of the first screen.
struct ControlsTest : AppTest {
    ControlsTest() { start(); }

    template <typename Object, typename... Arguments>
    Object* add(Arguments... arguments)
    {
        return Stage::current()->add<Object>(arguments...);
    }
};

TEST_F(ControlsTest, ATouchIsATapOnlyWhenItEndsNearItsStart)
{
    auto* button = add<TouchableButton>();
    button->add<Quad>(300, 300);
    QStringList heard;
    using Phase = TouchableButtonEvent;
    // The type is captured by value, since the list that the loop runs over is gone when the
    // events arrive.
    for (const QString& type : {Phase::BTN_DOWN, Phase::BTN_LOST, Phase::BTN_UP, Event::SELECT})
        Stage::current()->addEventListener(type, button, [&heard, type] { heard.append(type); });

    // Less than 40 from the start is near. In the last case 500 and 100 each report BTN_LOST, but
    // the finger comes back to 10 before it lifts, so it is a tap after all.
    const std::pair<std::vector<double>, const char*> cases[] = {
        {{39.9}, "BTN_DOWN BTN_UP select"},
        {{40}, "BTN_DOWN BTN_LOST BTN_UP"},
        {{500, 100, 10}, "BTN_DOWN BTN_LOST BTN_LOST BTN_UP select"},
    };
    for (const auto& [distances, expected] : cases) {
        press({100, 100});
        for (const double distance : distances)
            moveTo({100 + distance, 100});
        release({100 + distances.back(), 100});
        EXPECT_EQ(std::exchange(heard, {}).join(' '), expected);
    }
}

TEST_F(ControlsTest, ATextBoxTakesItsLimitsFromItsFirstPrompt)
{
    const QString typed = "1a.2345678901234567890123456789012345678901234";
    const std::pair<const char*, QString> cases[] = {
        {"DD", "12"},
        {"AAAA", "1234"},
        {"BABY'S NAME", typed.first(13)},
        {"e-mail address", typed.first(40)},
    };
    for (const auto& [prompt, kept] : cases) {
        auto* box = add<TextInputBox>(textBoxFrame(), 500, 90, prompt);
        // Must not change the limits: DD has already set two digits, so "1a.23..." keeps "12",
        // with the letter and the dot left out.
        box->updateText("A LATER PROMPT");
        fillIn(box, typed);
        EXPECT_EQ(box->text(), kept);
    }

    auto* box = add<TextInputBox>(textBoxFrame(), 500, 90);
    box->setRestrictions(4, "0-9.");
    // Shortens the limit and leaves the permitted characters alone. Had they been dropped as well,
    // the box would keep "1a" instead of "1.".
    box->setRestrictions(2);
    fillIn(box, typed);
    EXPECT_EQ(box->text(), "1.");
}

TEST_F(ControlsTest, AButtonIsAtLeastItsScaledMinimumWide)
{
    stageSize = {540, 960};
    start();
    EXPECT_EQ(add<BabyButton>("OK")->width(), 300);
    EXPECT_GT(add<BabyButton>("A LABEL THAT NEEDS MORE ROOM", 200)->width(), 300);
}

TEST_F(ControlsTest, AToggleHasItsNewPositionByTheTimeItsOwnerHearsOfIt)
{
    auto* toggle = add<BabyToggle>(BabyToggle::POSITION_RIGHT, "METRIC", "USCS");
    QStringList heard;
    // Reads the owner's position during the event. If it were updated later, the first tap would
    // still be heard as POSITION_RIGHT.
    toggle->toggle->addEventListener(Event::CHANGE, toggle, [&] { heard.append(toggle->position); });
    tap(toggle->toggle);
    tap(toggle->toggle);
    EXPECT_EQ(heard, QStringList({"POSITION_LEFT", "POSITION_RIGHT"}));
}

TEST_F(ControlsTest, AScrollerReportsEachDirectionOncePerMovement)
{
    auto* body = add<ExtendedScrollContainer>();
    body->setSize(1080, 1920);
    body->add<Quad>(1080, 9000);
    body->enableExtendedScrollingEvents();
    // Enabling twice must neither double the reports nor need a second disabling below.
    body->enableExtendedScrollingEvents();
    QStringList heard;
    Stage::current()->addEventListener(ExtendedScrollingEvent::SCROLL_START, body,
                                       [&](ExtendedScrollingEvent& event) { heard.append(event.direction); });

    // Each case is one drag, given as the distances that the content has moved on the way.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{20, 40}, ""},
        {{20, 41, 300}, "UP"},
        {{60, 59, -61}, "UP"},
        {{1, 60, 59, -62, -61, -20}, "UP DOWN UP"},
    };
    body->scrollToPosition(3000);
    for (const auto& [distances, expected] : cases) {
        // The content follows only once the finger has passed the drag threshold, so that stretch
        // is taken off first and the distances are those of the content.
        const double start = 1000 - Stage::current()->dragThreshold();
        press({500, 1000});
        for (const int distance : distances)
            moveTo({500, start - distance});
        wait(200);
        release({500, start - distances.back()});
        EXPECT_EQ(std::exchange(heard, {}).join(' '), expected);
    }

    body->disableExtendedScrollingEvents();
    drag({500, 1000}, {0, -500});
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(ControlsTest, APullPastEitherEndIsNoScroll)
{
    // Where the content rests, and how far the finger then moves down; a fifth of what lies past an end
    // is followed, and springs back when the finger lifts.
    const double end = 9000 - 1920;
    // From 60, a pull of 1000 scrolls by 60 at most before the top, too little for a DOWN; from
    // 300 there is enough. What lies past the end does not count.
    const struct {
        double from;
        double by;
        const char* heard;
    } cases[] = {
        {0, 300, ""},   {0, 1000, ""},       {end, -1000, ""},
        {60, 1000, ""}, {300, 1000, "DOWN"}, {end - 100, -1000, "UP"},
    };
    QStringList heard;
    for (const auto& each : cases) {
        auto* body = add<ExtendedScrollContainer>();
        body->setSize(1080, 1920);
        body->add<Quad>(1080, 9000);
        body->enableExtendedScrollingEvents();
        // Done before the listener is added, so the jump itself cannot be heard.
        body->scrollToPosition(each.from);
        heard.clear();
        body->addEventListener(ExtendedScrollingEvent::SCROLL_START, body,
                               [&](ExtendedScrollingEvent& event) { heard.append(event.direction); });

        drag({500, each.by > 0 ? 400.0 : 1500.0}, {0, each.by});
        wait(2000);
        EXPECT_EQ(body->scrollPosition(), each.by > 0 ? 0 : end);
        EXPECT_EQ(heard.join(' '), QString(each.heard)) << each.from << " by " << each.by;
        body->dispose();
    }
}

} // namespace
