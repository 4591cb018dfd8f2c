/*
 * Checks what StateMachine keeps across runs, how it computes the baby's age, and what each screen
 * does to the footer. Its state is static and start() begins a run from the stores on disk, so a
 * second start() within a test plays the part of a restart. Tests for damaged data write a store's
 * file by hand before such a start and then look at which fields fell back to their start values.
 */
#include "core/LanguageDictionary.h"
#include "support/LogicTest.h"

using StateMachineTest = LogicTest;

TEST_F(StateMachineTest, AnUnfinishedSetupKeepsOnlyTheTermsAndTheUnits)
{
    start();
    EXPECT_FALSE(StateMachine::eula_accepted);
    StateMachine::acceptEula();
    StateMachine::selectLanguage(StateMachine::LANG_IT);
    StateMachine::setUnitSystem(StateMachine::UNITS_AMERICAN);
    // An unknown unit system is ignored, so the American units set just before remain.
    StateMachine::setUnitSystem("UNITS_IMPERIAL");
    Device::events().dispatchEventWith(Device::ACTIVATE);
    // The start counts as the first activation and the dispatched event as the second.
    EXPECT_EQ(StateMachine::activation_number, 2);

    start();
    EXPECT_TRUE(StateMachine::eula_accepted);
    EXPECT_FALSE(StateMachine::setup_completed);
    EXPECT_TRUE(StateMachine::showing_ads);
    EXPECT_EQ(StateMachine::unit_system, StateMachine::UNITS_AMERICAN);
    // The language was chosen but the setup never completed, so it is dropped, and without a
    // language the dictionary gives back the key.
    EXPECT_EQ(StateMachine::app_language, "");
    EXPECT_EQ(LanguageDictionary::getTranslation("OK BTN"), "OK BTN");
    // The two activations of the unfinished run are not carried over, so this start counts as the
    // first again.
    EXPECT_EQ(stored("orvena_0001")["activation_number"].toInt(), 1);
}

TEST_F(StateMachineTest, AStartAfterSetupRestoresTheProfile)
{
    start();
    // The colour before a profile exists; the restart below must bring the profile's own colour
    // instead.
    EXPECT_EQ(StateMachine::color_02, 0x831C51u);
    completeSetup();
    EXPECT_EQ(shell.footerCalls, "init ");
    StateMachine::setSponsorData({"https://sponsor.example", "https://sponsor.example/a.png"});
    // Set only to show that a search term lasts for one run and is empty after the restart.
    StateMachine::active_search_term = "apple";

    start();
    EXPECT_TRUE(StateMachine::setup_completed);
    EXPECT_FALSE(StateMachine::showing_ads);
    EXPECT_EQ(StateMachine::activation_number, 2);
    EXPECT_EQ(StateMachine::baby_name, "Luka");
    EXPECT_EQ(StateMachine::baby_birthday, QDate(2024, 1, 5));
    // Born on 5 January 2024, the baby is six whole months old from 5 July to 4 August, so the
    // test clock has to start within that span.
    EXPECT_EQ(StateMachine::baby_months, 6);
    EXPECT_EQ(StateMachine::color_02, 0x196575u);
    EXPECT_EQ(StateMachine::sponsor_data.value().image, "https://sponsor.example/a.png");
    EXPECT_EQ(StateMachine::active_search_term, "");
    EXPECT_EQ(LanguageDictionary::getTranslation("NOVOSTI"), "NEWS AND ADVICE");
}

TEST_F(StateMachineTest, TheAgeCountsWholeCalendarMonthsUpToTheLastActivation)
{
    const QTime lastSecond(23, 59, 59);
    // Each row holds a birthday, a moment and the whole months between them. From 31 January, the
    // first month is complete on 28 February, or on 29 February in a leap year. From 29 February
    // 2024, 28 February 2025 makes 12 months, but 28 February 2028 only 47, since that year has
    // the 29th. A birthday less than a month ahead gives 0, a full month ahead gives -1.
    const struct {
        QDate birthday;
        QDateTime now;
        int months;
    } cases[] = {
        // Honey and cow's milk wait for the first birthday itself, not for 360 days.
        {{2025, 3, 15}, {{2026, 3, 14}, lastSecond}, 11},
        {{2025, 3, 15}, {{2026, 3, 15}, QTime(0, 0)}, 12},
        {{2025, 3, 15}, {{2025, 4, 14}, QTime(12, 0)}, 0},
        {{2025, 3, 15}, {{2025, 4, 15}, QTime(12, 0)}, 1},
        // A step on a day that the month lacks falls on its last day.
        {{2026, 1, 31}, {{2026, 2, 27}, lastSecond}, 0},
        {{2026, 1, 31}, {{2026, 2, 28}, QTime(0, 0)}, 1},
        {{2026, 1, 31}, {{2026, 3, 30}, QTime(12, 0)}, 1},
        {{2026, 1, 31}, {{2026, 3, 31}, QTime(12, 0)}, 2},
        {{2026, 1, 31}, {{2026, 4, 30}, QTime(12, 0)}, 3},
        {{2024, 1, 31}, {{2024, 2, 28}, QTime(12, 0)}, 0},
        {{2024, 1, 31}, {{2024, 2, 29}, QTime(12, 0)}, 1},
        {{2024, 2, 29}, {{2025, 2, 27}, QTime(12, 0)}, 11},
        {{2024, 2, 29}, {{2025, 2, 28}, QTime(12, 0)}, 12},
        {{2024, 2, 29}, {{2028, 2, 28}, QTime(12, 0)}, 47},
        {{2024, 2, 29}, {{2028, 2, 29}, QTime(12, 0)}, 48},
        {{2026, 3, 5}, {{2026, 3, 5}, lastSecond}, 0},
        // A birthday still to come.
        {{2026, 4, 4}, {{2026, 3, 5}, QTime(12, 0)}, 0},
        {{2026, 4, 5}, {{2026, 3, 5}, QTime(12, 0)}, -1},
    };
    start();
    for (const auto& [birthday, now, months] : cases) {
        SCOPED_TRACE((birthday.toString(Qt::ISODate) + " at " + now.toString(Qt::ISODate)).toStdString());
        // An activation alone must not change the age on show, even when the clock has jumped by
        // years. The age follows the new date once updateBabyInfo sets the profile.
        const int before = StateMachine::baby_months;
        Clock::setVirtualTime(now);
        Device::events().dispatchEventWith(Device::ACTIVATE);
        EXPECT_EQ(StateMachine::baby_months, before);

        StateMachine::updateBabyInfo(birthday, "Mia", StateMachine::GENDER_FEMALE);
        EXPECT_EQ(StateMachine::baby_months, months);
    }
}

TEST_F(StateMachineTest, ACompletedSetupWithoutLanguageOrProfileIsAskedForAgain)
{
    start();
    completeSetup();
    DataManager::setItemReviewStatus({.item_id = 4, .review = ReviewObject::YUM}, FOODS);
    // The intact store serves as the pattern for each round, so exactly one key is damaged at a
    // time.
    const QJsonObject sound = stored("orvena_0001");

    for (const char* key : {"app_language", "baby_birthday", "baby_name", "baby_gender"}) {
        // Inserting an undefined value removes the key from a QJsonObject, so the rounds cover a
        // missing, an empty and a wrongly typed entry.
        for (const QJsonValue& damage : {QJsonValue(QJsonValue::Undefined), QJsonValue(""), QJsonValue(7)}) {
            QJsonObject main = sound;
            main.insert(key, damage);
            writeFile(storePath("orvena_0001"), QJsonDocument(main).toJson());
            start();
            EXPECT_FALSE(StateMachine::setup_completed) << key;
            EXPECT_TRUE(StateMachine::eula_accepted);
            // Reviews lie in a store of their own, so asking for the setup again must not cost the
            // parent any records.
            EXPECT_EQ(StateMachine::getReviews().foods.size(), 1);
        }
    }
}

TEST_F(StateMachineTest, DamagedSettingsLeaveTheirStartValues)
{
    // The language and profile are sound, so the setup counts as completed while the other entries
    // fall back one by one. 2147483647 is the largest 32-bit int, so counting this activation must
    // not overflow into a negative number.
    writeFile(storePath("orvena_0001"), R"({"setup_completed": true, "app_language": "BOSANSKI",
        "baby_birthday": "2024-01-05", "baby_name": "Mia", "baby_gender": "female", "unit_system": "stones",
        "rate_number": "soon", "rating_state": [], "interstitial_counter_trigger": 0, "sponsor_data": 3,
        "activation_number": 2147483647})");
    start();
    EXPECT_TRUE(StateMachine::setup_completed);
    EXPECT_EQ(StateMachine::unit_system, StateMachine::UNITS_METRIC);
    EXPECT_EQ(StateMachine::rate_number, 7);
    // A trigger of 0 has the right type but is out of range, and is replaced by 7 just as the
    // unreadable rate_number is.
    EXPECT_EQ(StateMachine::interstitial_counter_trigger, 7);
    EXPECT_GT(StateMachine::activation_number, 0);
    EXPECT_FALSE(StateMachine::sponsor_data);
}

TEST_F(StateMachineTest, EachScreenDrivesTheFooter)
{
    // Each screen is paired with the footer calls it causes. An empty text means that the screen
    // leaves the footer as the previous one set it.
    const std::pair<const char*, const char*> cases[] = {
        {"SPLASH", "hide "},      {"SETUP_SCREEN", "hide "},
        {"ABOUT_APP", "hide "},   {"MAIN_MENU", "hide "},
        {"FOOD_LIST", "dim 1"},   {"FOOD_DETAILS", "dim 1"},
        {"RECIPE_LIST", "dim 2"}, {"RECIPE_DETAILS", "dim 2"},
        {"CALENDAR", "dim 3"},    {"EULA", ""},
        {"SETTINGS", ""},         {"MEASUREMENTS", ""}};
    start();
    EXPECT_EQ(shell.slide.type, SlideSettings::TYPE_PUSH);
    for (const auto& [screen, calls] : cases) {
        // Set anew in each round, because the calendar resets the filter and the check below
        // expects every other screen to keep it.
        StateMachine::active_filter = Filter::LIKED;
        shell.show(screen);
        // The exchange empties the record, so each round sees the calls of its own screen alone.
        EXPECT_EQ(std::exchange(shell.footerCalls, {}), calls) << screen;
        EXPECT_EQ(StateMachine::active_screen_ID, screen);
        EXPECT_EQ(StateMachine::active_filter == Filter::EVERYTHING, screen == ScreenId::CALENDAR);
    }
    EXPECT_EQ(StateMachine::main_menu_counter, 1);
    // Read from the file while the run goes on, so the counter has to be written without waiting
    // for a shutdown.
    EXPECT_EQ(stored("orvena_0001")["interstitial_counter"].toInt(), 2);
}
