/*
 * Follows baby measurements from the popup's boxes to the list, the graph and the stored JSON, and
 * checks that the three agree. The usual path is startAtMeasurements(), then enter(), which opens
 * the popup, fills it in and saves, then history(), dots(), lines() and storedList() to read the
 * outcome. Records outlast a new start within a test, so units or gender can be changed over the
 * same data. The virtual clock begins on 5 March 2026, which the popup offers as its date.
 */
#include "assets/EmbeddedPictures.h"
#include "core/ScreenId.h"
#include "driver/AppTest.h"
#include "platform/device/Clock.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Screen.h"
#include "popups/NewMeasurementPopup.h"
#include "screens/mainmenuassets/MeasureButton.h"
#include "screens/measurementsassets/BabyGraph.h"
#include "screens/measurementsassets/PrevMeasureItem.h"
#include "support/RefusedWrites.h"
#include "ui/BabyButton.h"
#include "ui/ImageButton.h"
#include "ui/TextInputBox.h"

#include <QJsonArray>

namespace {

// The helpers look up popup, rows and graph afresh at each call, so a test may use them after the
// screen has been rebuilt. An ASSERT that fails inside one of them leaves that helper alone; the
// test itself goes on.
class MeasurementsTest : public AppTest {
protected:
    void startAtMeasurements(const Profile& profile = {})
    {
        startAtMainMenu(profile);
        openFromMenu();
    }

    void openFromMenu()
    {
        tap(find<MeasureButton>());
        settle();
    }

    NewMeasurementPopup* popup() const { return find<NewMeasurementPopup>(); }

    void openPopup()
    {
        auto* button = find<BabyButton>(screen());
        scrollTo(button);
        tap(button);
        ASSERT_TRUE(popup());
    }

    /// Day, month, year and the value boxes, in that order.
    void fillInBoxes(const QStringList& entries)
    {
        const auto boxes = all<TextInputBox>(popup());
        // Metric units give four boxes, American ones five, as pounds and ounces or feet and
        // inches are apart. The check guards the indexing below against a list of the wrong
        // length.
        ASSERT_EQ(boxes.size(), size_t(entries.size()));
        for (size_t i = 0; i < boxes.size(); ++i)
            fillIn(boxes[i], entries[i]);
    }

    QStringList boxTexts() const
    {
        QStringList found;
        for (const auto* box : all<TextInputBox>(popup()))
            found << box->text();
        return found;
    }

    // For entries that are accepted, since it insists that the popup closes. Tests of refused
    // input call openPopup() and fillInBoxes() and tap SAVE themselves.
    void enter(const QStringList& entries)
    {
        openPopup();
        fillInBoxes(entries);
        choose("SAVE");
        ASSERT_FALSE(popup());
    }

    // Rows from the top, the latest date first, while the number in front counts from the oldest:
    // "2. 16.01.2026. 7.3kg".
    QStringList history() const
    {
        QStringList rows;
        for (auto* row : all<PrevMeasureItem>())
            rows << texts(row).join(' ');
        return rows;
    }

    void deleteRow(size_t index)
    {
        auto* button = all<PrevMeasureItem>().at(index)->del_btn;
        scrollTo(button);
        tap(button);
        settle();
    }

    /// The centres, from the newest to the oldest.
    QList<QPointF> dots() const
    {
        QList<QPointF> centres;
        for (auto* picture : all<ImageLoader>(find<BabyGraph>())) {
            // The chart itself is an ImageLoader in the same graph, so the dots are told apart by
            // their texture.
            if (picture->texture() == graph_dot_Bmp::texture())
                centres << picture->bounds().center();
        }
        return centres;
    }

    /// Both ends of each.
    QList<QLine> lines() const
    {
        QList<QLine> found;
        auto* graph = find<BabyGraph>();
        for (auto* quad : all<Quad>(graph)) {
            // A line is a turned quad. Its own position is the start; its top right corner, taken
            // through global coordinates back into the graph's, gives the other end with the turn
            // included.
            const QPointF end = graph->globalToLocal(quad->localToGlobal(quad->localBounds().topRight()));
            if (quad->color() == 0)
                found << QLineF({quad->x(), quad->y()}, end).toLine();
        }
        return found;
    }

    // Dots are ImageLoaders too, so this relies on the chart being the first one found in the
    // graph.
    QString chartPicture() const { return find<ImageLoader>(find<BabyGraph>())->source(); }
    // Reads what has been stored, not what is shown. A missing key gives an empty array as well.
    QJsonArray storedList(const QString& key) const { return stored("measurements_0001")[key].toArray(); }
};

TEST_F(MeasurementsTest, MetricWeightsAreListedChartedAndKept)
{
    startAtMeasurements();
    EXPECT_EQ(chartPicture(), "data/graphics/graph-weight-girls-metric.jpg");
    openPopup();
    EXPECT_EQ(boxTexts(), QStringList({"5", "3", "2026", ""}));
    tap("CANCEL");

    // The later date is entered first, so the order of the rows must come from the dates and not
    // from the order of saving.
    enter({"16", "1", "2026", "7.30"});
    enter({"20", "7", "2025", "3.45"});
    choose("WEIGHT");
    const QStringList rows{"2. 16.01.2026. 7.3kg", "1. 20.07.2025. 3.45kg"};
    EXPECT_EQ(history(), rows);
    // Six months of 30 days, and the day of birth.
    const QList<QPointF> centres = dots();
    ASSERT_EQ(centres.size(), 2);
    EXPECT_NEAR(centres[0].x(), 241, 1);
    EXPECT_EQ(centres[0].y(), 586);
    EXPECT_EQ(centres[1], QPointF(92, 752));
    EXPECT_EQ(lines(), QList{QLineF(centres[1], centres[0]).toLine()});

    const QJsonValue first = storedList("weights").at(0);
    // Months are stored from zero, so January, typed as 1, is 0. The timestamp is local midnight
    // of the measured day.
    EXPECT_EQ(first["month"], 0);
    EXPECT_EQ(first["timestamp"].toInteger(), QDateTime(QDate(2026, 1, 16), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(first["unit_system"], StateMachine::UNITS_METRIC);

    // The same metric records in a new run with other units: 3.45 kg is 7 lb 9.7 oz and shows 10,
    // while 7.3 kg is a hair under 16 lb 1.5 oz and shows 1. The dots must not move, as only the
    // chart's picture changes.
    startAtMeasurements({.gender = StateMachine::GENDER_MALE, .units = StateMachine::UNITS_AMERICAN});
    EXPECT_EQ(history(), QStringList({"2. 16.01.2026. 16lb 1oz", "1. 20.07.2025. 7lb 10oz"}));
    EXPECT_EQ(dots(), centres);
    EXPECT_EQ(chartPicture(), "data/graphics/graph-weight-boys-american.jpg");
    EXPECT_TRUE(shows("WEIGHT (lb)"));
}

TEST_F(MeasurementsTest, EachTabHasItsOwnRecordsInUsUnits)
{
    stageSize = {540, 960};
    startAtMeasurements({.units = StateMachine::UNITS_AMERICAN});
    enter({"1", "8", "2025", "7", ""});
    // Empty ounces count as 0, and 20 ounces stay 20 instead of being carried over into 8lb 4oz.
    enter({"2", "8", "2025", "7", "20"});
    EXPECT_EQ(history(), QStringList({"2. 02.08.2025. 7lb 20oz", "1. 01.08.2025. 7lb 0oz"}));

    choose("HEIGHT");
    EXPECT_TRUE(shows("HEIGHT (ft)") && shows("ADD NEW HEIGHT"));
    EXPECT_EQ(chartPicture(), "data/graphics/graph-height-girls-american.jpg");
    EXPECT_TRUE(history().isEmpty() && dots().isEmpty());

    openPopup();
    fillInBoxes({"20", "7", "2025", "", "11"});
    tap("SAVE");
    ASSERT_TRUE(popup()) << "Inches alone are no height";
    tap("CANCEL");

    enter({"20", "7", "2025", "2", "1"});
    EXPECT_EQ(history(), QStringList("1. 20.07.2025. 2ft 1in"));
    // On a stage of half the width the day of birth lies at 46, half of the 92 in the metric test.
    EXPECT_EQ(dots(), QList{QPointF(46, 299)});

    deleteRow(0);
    EXPECT_TRUE(history().isEmpty() && dots().isEmpty() && storedList("heights").isEmpty());
    EXPECT_EQ(storedList("weights").size(), 2);
}

TEST_F(MeasurementsTest, AMeasurementThatCannotBeWrittenKeepsThePopupOpenAndTheScreenAsTheDeviceHoldsIt)
{
    startAtMeasurements();
    enter({"16", "1", "2026", "7.3"});
    openPopup();
    const QStringList entries{"20", "2", "2026", "7.8"};
    fillInBoxes(entries);
    {
        // The limit holds for this block alone; the second tap on SAVE, after it, can write again.
        const FileSizeLimit fullDisk;
        tap("SAVE");
    }
    ASSERT_TRUE(popup());
    EXPECT_TRUE(shows("NOT SAVED ON THIS DEVICE."));
    EXPECT_EQ(boxTexts(), entries);
    EXPECT_EQ(history(), QStringList("1. 16.01.2026. 7.3kg"));
    EXPECT_EQ(dots().size(), 1);
    EXPECT_EQ(storedList("weights").size(), 1);

    // Saved from the popup as it stands, without typing again, which works only because the
    // failure left the boxes filled.
    tap("SAVE");
    EXPECT_FALSE(popup());
    EXPECT_EQ(history(), QStringList({"2. 20.02.2026. 7.8kg", "1. 16.01.2026. 7.3kg"}));
    EXPECT_EQ(storedList("weights").size(), 2);
    openPopup();
    EXPECT_FALSE(shows("NOT SAVED ON THIS DEVICE."));
}

TEST_F(MeasurementsTest, WhatIsNoDateOrNoNumberLeavesThePopupOpen)
{
    startAtMeasurements();
    openPopup();
    // Days that the calendar lacks, years too early, too late or of two digits, empty boxes, and
    // values without a digit or with two points. The popup stays the same throughout, so each
    // round overwrites all four boxes.
    const QList<QStringList> refused{
        {"31", "2", "2026", "5"}, {"29", "2", "2025", "5"},   {"00", "1", "2026", "5"},
        {"1", "13", "2025", "5"}, {"1", "1", "2008", "5"},    {"1", "1", "2027", "5"},
        {"1", "1", "26", "5"},    {"", "1", "2026", "5"},     {"1", "1", "2026", ""},
        {"1", "1", "2026", "."},  {"1", "1", "2026", "1..2"},
    };
    for (const QStringList& entries : refused) {
        SCOPED_TRACE(entries.join('|').toStdString());
        fillInBoxes(entries);
        tap("SAVE");
        ASSERT_TRUE(popup());
        EXPECT_EQ(boxTexts(), entries);
    }

    tap(find<ImageButton>(screen()));
    settle();
    EXPECT_EQ(screenID(), ScreenId::MEASUREMENTS) << "The veil covers the header";

    tap("CANCEL");
    EXPECT_FALSE(StateMachine::some_popup_open);
    EXPECT_TRUE(storedList("weights").isEmpty());
    openPopup();
    EXPECT_EQ(boxTexts(), QStringList({"5", "3", "2026", ""}));
    tap("CANCEL");

    // The counterparts that pass: 29 February of a leap year, a number ending in its point, and
    // zero, which is a value where an empty box is none.
    enter({"29", "2", "2024", "5."});
    enter({"1", "3", "2024", "0"});
    EXPECT_EQ(history(), QStringList({"2. 01.03.2024. 0kg", "1. 29.02.2024. 5kg"}));
}

TEST_F(MeasurementsTest, TheKeptPopupFollowsTheTypeAndTheUnits)
{
    startAtMeasurements();
    // The value ends as its first four characters; it is not rounded to one decimal, as 3.45kg
    // elsewhere shows.
    enter({"1", "1", "2026", "12.345"});
    EXPECT_EQ(history(), QStringList("1. 01.01.2026. 12.3kg"));
    choose("HEIGHT");
    enter({"1", "1", "2026", "67.55"});
    enter({"2", "1", "2026", "99,5"});
    EXPECT_EQ(history(), QStringList({"2. 02.01.2026. 99cm", "1. 01.01.2026. 67cm"}));

    pressBack();
    settle();
    // Changed from the menu within the same run, so the popup used before must now offer pounds
    // and ounces. There "2.75" loses its point and ends as 27, and "123" as 12.
    StateMachine::setUnitSystem(StateMachine::UNITS_AMERICAN);
    openFromMenu();
    enter({"2", "1", "2026", "2.75", "123"});
    EXPECT_EQ(history().first(), "2. 02.01.2026. 27lb 12oz");
}

TEST_F(MeasurementsTest, RecordsOfTheSameMillisecondAreDeletedOneByOne)
{
    startAtMeasurements();
    for (const QString weight : {"6", "7", "8"}) {
        openPopup();
        fillInBoxes({"1", "1", "2026", weight});
        // Set back right before each save, so the three records share their time and nothing but
        // their identity tells them apart. The rows read 8, 7, 6, and row 1 is the 7.
        Clock::setVirtualTime(startTime());
        tap("SAVE");
    }
    deleteRow(1);
    EXPECT_EQ(history(), QStringList({"2. 01.01.2026. 8kg", "1. 01.01.2026. 6kg"}));
}

TEST_F(MeasurementsTest, NeitherAScrollNorTheSecondTapOfADoubleTapDeletesARecord)
{
    startAtMeasurements();
    for (const QString day : {"1", "2", "3", "4"})
        enter({day, "1", "2026", "7"});
    const auto secondButton = [this] {
        const ImageButton* button = all<PrevMeasureItem>().at(1)->del_btn;
        scrollTo(button);
        settle();
        return button->stageBounds().center();
    };

    // Far enough to move the content, and near enough to pass for a tap.
    drag(secondButton(), {0, 30});
    ASSERT_EQ(storedList("weights").size(), 4);

    // The point is kept, not the button: once the row is deleted, the next one moves up under the
    // same finger. The second press begins 300 ms after the first tap and must spare that row,
    // while a separate tap later deletes it.
    const QPointF finger = secondButton();
    tap(finger);
    wait(300);
    press(finger);
    wait(300);
    release(finger);
    ASSERT_EQ(history(), QStringList({"3. 04.01.2026. 7kg", "2. 02.01.2026. 7kg", "1. 01.01.2026. 7kg"}));

    tap(finger);
    EXPECT_EQ(storedList("weights").size(), 2);
}

TEST_F(MeasurementsTest, DotsBeyondTheScalesStayOnTheFrame)
{
    startAtMeasurements({.birthday = QDate(2022, 1, 1)});
    enter({"1", "1", "2021", "1.5"});
    enter({"1", "1", "2026", "25"});
    enter({"2", "1", "2026", "30"});
    // In the metric test six months span 149 pixels, so the 894 from 92 to 986 are 36 months. Four
    // years after birth is beyond that and is held at 986, and a date before birth at 92. The
    // weights 25 and 30 both end at the top, so the two newest dots coincide and a single line is
    // left.
    EXPECT_EQ(dots(), QList<QPointF>({{986, 83}, {986, 83}, {92, 815}}));
    EXPECT_EQ(lines(), QList{QLine(92, 815, 982, 79)});

    choose("HEIGHT");
    enter({"1", "1", "2021", "30"});
    enter({"1", "1", "2026", "120"});
    EXPECT_EQ(dots(), QList<QPointF>({{986, 82}, {92, 813}}));
}

} // namespace
