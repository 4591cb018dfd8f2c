/*
 * Drives the calendar screen with simulated touches and checks which month columns stand in view,
 * what they hold and where they lie on the stage. The tests open the screen through
 * openCalendar(), move it with flicks or drags and read it back through monthsShown() and
 * column(). Tests that need known foods replace the packaged catalogue before the app is started.
 */
#include "driver/AppTest.h"
#include "screens/calendarassets/CalendarButton.h"
#include "screens/calendarassets/CalendarColumn.h"
#include "screens/calendarassets/CalendarColumnHeader.h"
#include "screens/calendarassets/CalendarGroup.h"
#include "ui/BabyFooter.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

class CalendarTest : public AppTest {
protected:
    void openCalendar(bool inGrid = true)
    {
        startAtMainMenu();
        StateMachine::calendar_columns_in_grid = inGrid;
        choose(translated("KALENDAR"));
    }

    void useSmallCatalogue()
    {
        // Pear and Plum share month 6, so that column is the tallest in the FRUIT group and sets
        // where ROOTS begins.
        replacePackagedFile("data/ENGLISH/food-list.json", R"([
            {"group": {"type": 1, "name": "FRUIT"}, "children": [
                {"id": 1, "name": "Pear", "months": "6"}, {"id": 2, "name": "Plum", "months": "6"},
                {"id": 3, "name": "Fig", "months": "15"}, {"id": 4, "name": "Lime", "months": "18"}]},
            {"group": {"type": 3, "name": "ROOTS"}, "children": [
                {"id": 5, "name": "Carrot", "months": "5"}, {"id": 6, "name": "Beet", "months": "0"}]}])");
    }

    void turnPages(int count)
    {
        for (int page = 0; page < count; ++page)
            flick({800, 900}, {-300, 0});
    }

    QList<int> monthsShown() const
    {
        QList<int> months;
        for (const CalendarColumn* column : all<CalendarColumn>())
            months.append(column->month);
        // A column without its header, or a header left behind, fails the test that asked for the
        // months.
        EXPECT_EQ(all<CalendarColumnHeader>().size(), months.size());
        return months;
    }

    CalendarColumn* column(int inView) const { return all<CalendarColumn>().at(inView); }
    ExtendedScrollContainer* body() const { return all<ExtendedScrollContainer>().at(1); }
};

TEST_F(CalendarTest, GroupsLineUpAndAFoodStandsUnderExactlyItsMonth)
{
    useSmallCatalogue();
    openCalendar();
    EXPECT_EQ(texts(column(0)), QStringList({"FRUIT", "ROOTS", "Carrot"}));
    EXPECT_EQ(texts(column(1)), QStringList({"FRUIT", "Pear", "Plum", "ROOTS"}));
    // A header takes 150 and a cell 120, so ROOTS starts at 150 + 2 * 120 = 390 even in month 5,
    // which has no fruit.
    EXPECT_EQ(column(0)->groups[1]->y(), 150 + 2 * 120);
    EXPECT_EQ(column(0)->height(), column(1)->height());

    // Seven pages of one column lead from months 5 and 6 to the last pair, 12 and 15.
    for (int page = 0; page < 7; ++page) {
        turnPages(1);
        settle();
    }
    EXPECT_EQ(monthsShown(), QList({12, 15}));
    EXPECT_EQ(texts(column(1)), QStringList({"FRUIT", "Fig", "ROOTS"}));

    choose("Fig");
    EXPECT_EQ(screenID(), ScreenId::FOOD_DETAILS);
    EXPECT_EQ(StateMachine::selected_food_id, 3);
    goBack();
    // Coming back opens the calendar at its first pair, not at the page it was left on.
    EXPECT_EQ(monthsShown(), QList({5, 6}));
}

TEST_F(CalendarTest, WithoutTheGridAColumnHoldsOnlyItsOwnGroups)
{
    useSmallCatalogue();
    openCalendar(false);
    EXPECT_EQ(texts(column(0)), QStringList({"ROOTS", "Carrot"}));
    EXPECT_EQ(texts(column(1)), QStringList({"FRUIT", "Pear", "Plum"}));
    EXPECT_EQ(column(0)->groups[0]->y(), 0);
    EXPECT_EQ(column(0)->visina, 150 + 120);
}

TEST_F(CalendarTest, NoColumnInViewIsHiddenHoweverFarOneMovementGoes)
{
    openCalendar();
    press({1060, 900});
    moveTo({1000, 900});
    EXPECT_EQ(monthsShown(), QList({5, 6, 7}));
    // This single movement covers 980 of the 1080 across, so columns far out of view must appear
    // without a step in between.
    moveTo({20, 900});
    EXPECT_EQ(monthsShown(), QList({6, 7, 8, 9}));
    release({20, 900});

    // The flicks follow one another without settling, so the columns are checked while still in
    // motion.
    turnPages(4);
    EXPECT_LE(column(0)->stageBounds().left(), 0);
    EXPECT_GE(all<CalendarColumn>().back()->stageBounds().right(), 1080);
    // The vertical bar runs along the body's right edge.
    EXPECT_EQ(body()->stageBounds().right(), 1080);
    settle();
    EXPECT_EQ(monthsShown().size(), 2);
    EXPECT_EQ(body()->stageBounds().right(), 1080);
}

TEST_F(CalendarTest, ColumnsScrollTogetherAndShowOnlyTheGroupsInView)
{
    openCalendar();
    EXPECT_FALSE(column(1)->groups.back()->isVisible());
    // A drag that starts on a cell opens nothing.
    drag(find<CalendarButton>()->stageBounds().center(), {0, -300});
    EXPECT_FALSE(VexelScene::footer->isShown());
    // The loop runs to the last position because the length of the packaged catalogue is not fixed
    // here.
    while (body()->scrollPosition() < body()->maxScrollPosition())
        drag({800, 1700}, {0, -1300});
    settle();
    turnPages(1);
    settle();

    ASSERT_EQ(monthsShown(), QList({6, 7}));
    for (const CalendarColumn* each : all<CalendarColumn>()) {
        EXPECT_FALSE(each->groups.front()->isVisible());
        EXPECT_EQ(each->groups.back()->stageBounds().bottom(), 1920 - VexelScene::footer->visina);
        EXPECT_TRUE(each->groups.back()->isVisible());
    }
}

TEST_F(CalendarTest, PulledPastEitherEndItComesBackToAWholePage)
{
    openCalendar();
    flick({200, 900}, {700, 0}, 160);
    settle();
    EXPECT_EQ(column(0)->stageBounds().left(), 0);

    // Seven pages reach the end, so the remaining flicks pull past it.
    for (int page = 0; page < 10; ++page) {
        flick({900, 900}, {-500, 0}, 160);
        settle();
    }
    ASSERT_EQ(monthsShown(), QList({12, 15}));
    EXPECT_EQ(column(1)->stageBounds().right(), 1080);
}
