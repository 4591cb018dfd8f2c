/*
 * Leads one phone after another through the first run, the catalogue, the measurements and the
 * information pages, and checks at each stop that the texts fit. Each phone is a test parameter
 * that sets the language, the stage size, the system and the baby's gender. look() does the
 * checking and takes the picture, while the four parts only move between stops. They share one
 * running application and must keep their order, as each begins on the main menu where the one
 * before has ended.
 */
#include "Settings.h"
#include "core/DataManager.h"
#include "journeys/ProfileFormTest.h"
#include "platform/device/Device.h"
#include "platform/kit/PickerList.h"
#include "platform/services/RatingDialog.h"
#include "popups/BigReviewBtn.h"
#include "popups/NewMeasurementPopup.h"
#include "popups/ReactionBtn.h"
#include "popups/ReviewPopup.h"
#include "screens/ReviewButton.h"
#include "screens/SetupScreen.h"
#include "screens/mainmenuassets/MeasureButton.h"
#include "styledcontrols/CatalogueRow.h"
#include "styledcontrols/SimpleItemRenderer.h"
#include "support/LoopbackServer.h"
#include "support/RefusedWrites.h"
#include "support/ScriptedWebViews.h"
#include "support/Waiting.h"
#include "support/WordPress.h"
#include "ui/TextInputBox.h"
#include "ui/Theme.h"

namespace {

struct Phone {
    const char* language;
    QSize size;
    bool isGirl;
    const char* system = "Android";
};

// Also serves as the test's name, which must be unique and made of letters, digits and
// underscores. The system is part of it because English at a width of 1080 comes both as iOS and
// as Android.
QString nameOf(const Phone& phone)
{
    return QString("%1_%2_%3").arg(phone.language).arg(phone.size.width()).arg(phone.system);
}

// GoogleTest finds this by its name and uses it to print the parameter, and so to name the tests
// too.
void PrintTo(const Phone& phone, std::ostream* out)
{
    *out << nameOf(phone).toStdString();
}

/// Visits every screen and popup as a new user would. With ORVENA_SCREENSHOTS set, it leaves a picture of
/// each.
class TourTest : public ProfileFormTest, public testing::WithParamInterface<Phone> {
protected:
    // All of this has to be in place before start(). The post carries HTML entities in its title
    // and excerpt, so the news has something to decode.
    TourTest()
    {
        stageSize = GetParam().size;
        Device::setSystemDescription(GetParam().system);
        Device::setRatingDialog(&rating);
        Device::setWebViews(&webViews);
        Settings::website_url = blog.address();
        blog.serve(
            kPostList,
            R"([{"id": 1, "link": "https://blog.example/1", "title": {"rendered": "Baby&#8217;s first week"},
                        "excerpt": {"rendered": "<p>Offer one new food at a time [&hellip;]</p>"}}])");
    }

    /// No text may leave the stage sideways, be cut short or run into another of the same widget.
    void look(const QString& name)
    {
        // The number grows before it is used and is padded to two digits, so the pictures sort in
        // the order of the tour, beginning with ENGLISH_540_Android-01-terms.
        screenshot(QString("%1-%2-%3").arg(nameOf(GetParam())).arg(++stop, 2, 10, QChar('0')).arg(name));
        SCOPED_TRACE(name.toStdString());
        const auto labels = all<Label>();
        for (const Label* label : labels) {
            const QRectF box = label->stageBounds();
            if (label->text().trimmed().isEmpty())
                continue;
            EXPECT_TRUE(box.left() >= 0 && box.right() <= stageSize.width()) << label->text().toStdString();
            // A text laid out narrower than its natural width has been cut short.
            EXPECT_EQ(label->textSize().width(), label->naturalWidth()) << label->text().toStdString();
            for (const Label* other : labels) {
                // Only labels with the same parent are compared, and boxes may overlap by up to
                // scaled(12) in height, since a label's box can be taller than its letters. Boxes
                // that do not meet give an empty rectangle of height 0.
                const QRectF shared = box & other->stageBounds();
                const bool collides = other != label && other->parentSprite() == label->parentSprite()
                    && shared.height() > scaled(12);
                EXPECT_FALSE(collides)
                    << label->text().toStdString() << " and " << other->text().toStdString();
            }
        }
    }

    /// Saves on a full disk, then looks: the popup stays, and its notice lies within its panel.
    void saveInVain(DisplayObject* popup, const QString& name)
    {
        {
            // The limit must be gone before look(), which may have a picture of its own to write.
            const FileSizeLimit fullDisk;
            choose(translated("ZAPAMTI"));
        }
        look(name);
        const DisplayObject* notice = findText(translated("NIJE SPREMLJENO NA OVOM UREĐAJU."));
        ASSERT_TRUE(notice);
        EXPECT_TRUE(find<Scale9Image>(popup)->stageBounds().contains(notice->stageBounds()));
    }

    void step(const DisplayObject* control)
    {
        tap(control);
        settle();
    }

    void scrollDown(double screens)
    {
        // One screen counts as seven wheel steps, rounded down: 0.9 gives 6, and 9 gives 63, which
        // is meant to reach the end of a long page.
        turnWheel({stageSize.width() / 2.0, stageSize.height() / 2.0}, int(screens * 7));
        settle();
    }

    void firstRun()
    {
        start();
        settle();
        look("terms");
        choose("I ACCEPT");
        choose(GetParam().language);
        look("language");
        step(find<SetupScreen>()->next);
        enter({"20", "7", "2025", GetParam().isGirl ? "Mia" : "Luka"});
        if (!GetParam().isGirl)
            tap(boyIcon());
        settle();
        look("profile");
        step(find<SetupScreen>()->next);
        look("units");
        step(find<SetupScreen>()->next);
        // The wizard is done, so this start leads to the main menu. The first picture is taken
        // before things settle and the second after.
        start();
        look("start");
        settle();
        look("menu");
    }

    void catalogue()
    {
        choose(translated("NAMIRNICE"));
        step(all<CatalogueRow>().at(1));
        step(find<ReviewButton>());
        tap(find<BigReviewBtn>());
        tap(find<ReactionBtn>());
        ASSERT_TRUE(StateMachine::some_popup_open);
        look("review");
        // The refused save leaves the popup open with its answers, so the next tap on the same
        // button can store them.
        ASSERT_NO_FATAL_FAILURE(saveInVain(find<ReviewPopup>(), "review-not-saved"));
        choose(translated("ZAPAMTI"));
        look("food");
        scrollDown(0.9);
        look("food-below");
        goBack();
        look("foods");
        step(find<PickerList>());
        look("filters");
        // The search is opened from the filter list and cancelled after its picture, so the tour
        // goes on from the food list.
        choose(translated("Pretraga po ključnoj riječi"));
        type("ban");
        look("search");
        choose(translated("ODUSTANI"));

        choose(translated("RECEPTI"));
        look("recipes");
        choose(DataManager::getGroupedRecipesList().front().children.at(4).name);
        ASSERT_EQ(screenID(), ScreenId::RECIPE_DETAILS);
        look("recipe");
        scrollDown(0.9);
        look("recipe-below");
        open(ScreenId::CALENDAR);
        look("calendar");
        goBack();
    }

    void measurements()
    {
        // One weight for each month from birth, so the chart has a line to draw. For a birthday of
        // 20 July 2025 the eight records run to 20 February 2026.
        const double kilograms[] = {3.3, 4.3, 5.2, 5.9, 6.6, 7, 7.4, 7.8};
        for (int month = 0; month < int(std::size(kilograms)); ++month) {
            const QDate day = StateMachine::baby_birthday.addMonths(month);
            MeasurementObject record(month + 1);
            record.mes_type = "weight";
            record.day = day.day();
            // The month is stored counting from 0, so July becomes 6.
            record.month = day.month() - 1;
            record.year = day.year();
            record.timestamp = double(day.startOfDay().toMSecsSinceEpoch());
            record.setWeightMetric(kilograms[month]);
            DataManager::setBabyMeasurement(record);
        }
        step(find<MeasureButton>());
        look("growth");
        choose(translated("NOVA TEŽINA BTN"));
        look("new-weight");
        fillIn(all<TextInputBox>(find<NewMeasurementPopup>()).at(3), "8");
        ASSERT_NO_FATAL_FAILURE(saveInVain(find<NewMeasurementPopup>(), "new-weight-not-saved"));
        // The failed save has left the popup open, so it has to be cancelled before going back.
        choose(translated("ODUSTANI"));
        goBack();
    }

    void information()
    {
        choose(translated("NOVOSTI"));
        // The post list must have arrived before the picture, or there would be no row to tap.
        finishLoads();
        look("news");
        step(find<SimpleItemRenderer>());
        ASSERT_EQ(screenID(), ScreenId::POST);
        look("article");
        // The first step back leads from the article to the news, the second to the main menu.
        goBack();
        goBack();
        choose(translated("O APLIKACIJI"));
        look("about");
        scrollDown(9);
        look("about-below");
        goBack();
        choose(translated("POSTAVKE"));
        look("settings");
        scrollDown(9);
        look("settings-below");
        choose(translated("UPUTE BTN"));
        look("instructions");
        goBack();
        // Set while still in the settings, so that it already holds when the main menu comes up.
        StateMachine::rate_number = 1;
        goBack();
        look("rating");
    }

    LoopbackServer blog;
    ScriptedWebViews webViews;
    RatingDialog rating{"Lato Bold", "Lato HR"};
    int stop = 0;
};

TEST_P(TourTest, EveryTextFitsOnEveryScreen)
{
    ASSERT_NO_FATAL_FAILURE(firstRun());
    ASSERT_NO_FATAL_FAILURE(catalogue());
    ASSERT_NO_FATAL_FAILURE(measurements());
    ASSERT_NO_FATAL_FAILURE(information());
}

// Makes 13 phones: one for iOS, then four languages in three sizes. The gender follows the length
// of the list so far, which starts at 1, so Croatian gets girl, boy, girl and English boy, girl,
// boy. As three is odd, each size meets both genders.
std::vector<Phone> phones()
{
    std::vector<Phone> found{{"ENGLISH", {1080, 1920}, true, "iOS"}};
    for (const char* language : {"HRVATSKI", "ENGLISH", "ITALIANO", "BOSANSKI"}) {
        for (const QSize size : {QSize(540, 960), QSize(720, 1280), QSize(1080, 2400)})
            found.push_back({language, size, found.size() % 2 == 1});
    }
    return found;
}

INSTANTIATE_TEST_SUITE_P(Phones, TourTest, testing::ValuesIn(phones()), testing::PrintToStringParamName());

} // namespace
