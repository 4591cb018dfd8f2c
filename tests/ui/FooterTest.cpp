/*
 * Follows the footer through navigation, scrolling and a change of profile. The fixture reduces
 * its state to three questions: which tabs are lit, whether it stands fully in view, and whether
 * it is fully gone. The tests open pages, drag or tap, let the movement settle and ask these
 * again. Where the direction of a slide matters, they look at the new screen's x while it is still
 * moving.
 */
#include "core/DataManager.h"
#include "core/SelectedItem.h"
#include "driver/AppTest.h"
#include "platform/kit/Screen.h"
#include "platform/kit/TiledImage.h"
#include "screens/RelatedRow.h"
#include "screens/calendarassets/CalendarGroup.h"
#include "styledcontrols/CatalogueRow.h"
#include "ui/BabyFooter.h"
#include "ui/FooterButton.h"
#include "ui/VexelScene.h"

namespace {

struct FooterTest : AppTest {
    BabyFooter& footer() const { return *VexelScene::footer; }

    /// The labels of the tabs that are lit.
    QString lit() const
    {
        QStringList labels;
        for (FooterButton* tab : all<FooterButton>()) {
            if (tab->isLit())
                labels += texts(tab);
        }
        return labels.join(' ');
    }

    bool isUp() const
    {
        return footer().isVisible() && footer().stageBounds().bottom() == stageSize.height();
    }
    // Not the opposite of isUp(): a footer that has stopped half way is neither, so both checks
    // fail on it.
    bool isAway() const { return !footer().isVisible() && footer().y() > stageSize.height(); }
};

TEST_F(FooterTest, ATabSlidesBackOnlyFromItsOwnDetails)
{
    // Tab 0 slides back from FOOD_DETAILS, whose list it opens, but not from RECIPE_DETAILS,
    // although the target is FOOD_LIST both times.
    const struct {
        const char* from;
        const char* litThere;
        int tab;
        const char* target;
        bool slidesBack;
    } cases[] = {
        {"FOOD_DETAILS", "FOODS", 0, "FOOD_LIST", true},
        {"FOOD_DETAILS", "FOODS", 1, "RECIPE_LIST", false},
        {"RECIPE_DETAILS", "RECIPES", 1, "RECIPE_LIST", true},
        {"RECIPE_LIST", "RECIPES", 2, "CALENDAR", false},
        {"RECIPE_DETAILS", "RECIPES", 0, "FOOD_LIST", false},
    };
    startAtMainMenu();
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.from) + " to " + each.target);
        open(each.from);
        EXPECT_EQ(lit(), each.litThere);
        FooterButton* tab = all<FooterButton>().at(each.tab);
        tap(tab);
        wait(200);
        EXPECT_EQ(screenID(), each.target);
        EXPECT_EQ(screen()->x() < 0, each.slidesBack);
        EXPECT_EQ(lit(), texts(tab).first());
        settle();
    }

    // The last case ended on FOOD_LIST, so the first tab leads to where we are. The pointer turns
    // null if the screen is deleted, so a new screen at the same address could not pass for the
    // old one.
    const QPointer<Screen> shown = screen();
    tap(find<FooterButton>());
    settle();
    EXPECT_EQ(screen(), shown);
    EXPECT_EQ(lit(), "FOODS");
}

TEST_F(FooterTest, MakesWayForScrollingAndReturns)
{
    startAtMainMenu();
    EXPECT_TRUE(isAway());
    choose("FOODS");
    EXPECT_TRUE(isUp());

    for (const char* place : {"list", "details"}) {
        SCOPED_TRACE(place);
        // The steps build on each other: 600 up hides the footer, 100 down is too little to bring
        // it back, the next 200 does, and 200 up hides it again. It is thus away when the page
        // changes, and only the change can bring it up.
        for (const auto& [by, returns] : {std::pair{-600, false}, {100, false}, {200, true}, {-200, false}}) {
            drag({540, 1200}, {0, double(by)});
            settle();
            EXPECT_TRUE(returns ? isUp() : isAway()) << by;
        }
        // The first round ends on the list, where a tap on a row opens the details; the second
        // ends on the details, where the back key returns to the list.
        if (find<CatalogueRow>())
            tap(QPointF(540, 960));
        else
            pressBack();
        settle();
        EXPECT_TRUE(isUp());
    }
    goBack();
    EXPECT_TRUE(isAway());
}

TEST_F(FooterTest, StaysWhenAListIsPulledPastItsTop)
{
    startAtMainMenu();
    choose("FOODS");
    // The list is at its top already, so it springs back afterwards. That movement has the
    // direction that otherwise hides the footer.
    drag({540, 500}, {0, 1000});
    settle();
    EXPECT_TRUE(isUp());
}

TEST_F(FooterTest, LeavesRoomForItselfBelowTheLastRowOfEveryPageThatItCovers)
{
    // Without any rows this gives 0, which fails the check that the end is in view instead of
    // passing unnoticed.
    const auto lowestBottom = [](const auto& rows) {
        double bottom = 0;
        for (const auto* row : rows)
            bottom = std::max(bottom, row->stageBounds().bottom());
        return bottom;
    };
    const auto select = [](const QString& kind, int id) {
        SelectedItem::select(kind, DataManager::getSpecificItems(QList{id}, kind).value(0));
    };
    const struct {
        const char* screen;
        std::function<void()> before;
        std::function<double()> lastRowBottom;
    } places[] = {
        // Brussels sprouts, whose page ends on its one recipe.
        {"FOOD_DETAILS", [&] { select(DataManager::SOURCE_TYPE_FOODS, 71); },
         [&] { return lowestBottom(all<RelatedRow>(screen())); }},
        {"RECIPE_DETAILS", [&] { select(DataManager::SOURCE_TYPE_RECIPES, 1); },
         [&] { return lowestBottom(all<RelatedRow>(screen())); }},
        {"FOOD_LIST", [] {}, [&] { return lowestBottom(all<CatalogueRow>(screen())); }},
        {"RECIPE_LIST", [] {}, [&] { return lowestBottom(all<CatalogueRow>(screen())); }},
        {"CALENDAR", [] {}, [&] { return lowestBottom(all<CalendarGroup>(screen())); }},
    };
    for (const QSize size : {QSize(540, 960), QSize(1080, 1920), QSize(1080, 2400)}) {
        stageSize = size;
        startAtMainMenu();
        for (const auto& place : places) {
            SCOPED_TRACE(
                QString("%1 at %2x%3").arg(place.screen).arg(size.width()).arg(size.height()).toStdString());
            // Comes before opening, so that the page is built for the selected item.
            place.before();
            open(place.screen);
            turnWheel({size.width() / 2.0, size.height() / 2.0}, 1000);
            settle();
            // Scrolling to the end may have hidden the footer, and the room is measured against
            // its place when up.
            footer().showMe();
            wait(0);
            ASSERT_TRUE(isUp());
            const double bottom = place.lastRowBottom();
            // Together the two limits want the last row above the footer, but by less than
            // footer().visina; otherwise too much room would pass as well.
            EXPECT_GT(bottom, footer().y() - footer().visina) << "the end is in view";
            EXPECT_LE(bottom, footer().y());
        }
    }
}

TEST_F(FooterTest, IsNeverLeftHalfWayOrOnTheMainMenu)
{
    startAtMainMenu();
    choose("FOODS");
    footer().hideMe(0.3);
    wait(100);
    footer().showMe(0.3);
    settle();
    EXPECT_TRUE(isUp());

    // A slide that interrupts another stops every tween.
    tap("RECIPES");
    footer().hideMe(0.3);
    wait(50);
    pressBack();
    settle();
    EXPECT_TRUE(isAway());

    // The list is still coasting toward its start as it slides out.
    choose("FOODS");
    drag({540, 1700}, {0, -1500});
    // Coasting toward the start is what brings the footer up on a list, and here it goes on after
    // the main menu was asked for.
    flick({540, 900}, {0, 70}, 48);
    pressBack();
    settle();
    EXPECT_TRUE(isAway());
}

TEST_F(FooterTest, AStoredProfileRebuildsItInTheNewColourAndLanguage)
{
    stageSize = {1000, 1800};
    startAtMainMenu();
    choose("RECIPES");
    const QRgb girlsColor = StateMachine::color_02;
    StateMachine::selectLanguage(StateMachine::LANG_HR);
    StateMachine::updateBabyInfo({2025, 7, 20}, "Ivo", StateMachine::GENDER_MALE);

    EXPECT_EQ(texts(&footer()), QStringList({"NAMIRNICE", "RECEPTI", "KALENDAR"}));
    EXPECT_EQ(all<TiledImage>(&footer()).size(), 1u);
    // RECIPES was lit before; the rebuilt tabs start unlit until a page is opened.
    EXPECT_EQ(lit(), "");
    QList<double> edges;
    for (FooterButton* tab : all<FooterButton>())
        edges += {tab->bounds().left(), tab->bounds().right()};
    // A third of 1000 is no whole number, so the edges are rounded to 333 and 667, and neighbours
    // share an edge without a gap.
    EXPECT_EQ(edges, QList<double>({0, 333, 333, 667, 667, 1000}));

    choose("KALENDAR");
    EXPECT_EQ(lit(), "KALENDAR");
    EXPECT_NE(StateMachine::color_02, girlsColor);
    // The point lies in the third tab, which spans 667 to 1000, and 10 above the lower edge of the
    // stage.
    EXPECT_EQ(picture().pixelColor(690, 1790), QColor(StateMachine::color_02));
}

} // namespace
