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
    StateMachine::setUnitSystem("UNITS_IMPERIAL");
    Device::events().dispatchEventWith(Device::ACTIVATE);
    EXPECT_EQ(StateMachine::activation_number, 2);

    start();
    EXPECT_TRUE(StateMachine::eula_accepted);
    EXPECT_FALSE(StateMachine::setup_completed);
    EXPECT_TRUE(StateMachine::showing_ads);
    EXPECT_EQ(StateMachine::unit_system, StateMachine::UNITS_AMERICAN);
    EXPECT_EQ(StateMachine::app_language, "");
    EXPECT_EQ(LanguageDictionary::getTranslation("OK BTN"), "OK BTN");
    EXPECT_EQ(stored("orvena_0001")["activation_number"].toInt(), 1);
}

TEST_F(StateMachineTest, AStartAfterSetupRestoresTheProfile)
{
    start();
    EXPECT_EQ(StateMachine::color_02, 0x831C51u);
    completeSetup();
    EXPECT_EQ(shell.footerCalls, "init ");
    StateMachine::setSponsorData({"https://sponsor.example", "https://sponsor.example/a.png"});
    StateMachine::active_search_term = "apple";

    start();
    EXPECT_TRUE(StateMachine::setup_completed);
    EXPECT_FALSE(StateMachine::showing_ads);
    EXPECT_EQ(StateMachine::activation_number, 2);
    EXPECT_EQ(StateMachine::baby_name, "Luka");
    EXPECT_EQ(StateMachine::baby_birthday, QDate(2024, 1, 5));
    EXPECT_EQ(StateMachine::baby_months, 6);
    EXPECT_EQ(StateMachine::color_02, 0x196575u);
    EXPECT_EQ(StateMachine::sponsor_data.value().image, "https://sponsor.example/a.png");
    EXPECT_EQ(StateMachine::active_search_term, "");
    EXPECT_EQ(LanguageDictionary::getTranslation("NOVOSTI"), "NEWS AND ADVICE");
}

TEST_F(StateMachineTest, TheAgeCountsWholeThirtyDayPeriodsUpToTheLastActivation)
{
    const QDate birthday(2024, 1, 5);
    const qint64 month = 2'592'000'000;
    const std::pair<qint64, int> cases[] = {
        {month - 1, 0}, {month, 1}, {1 - month, 0}, {-month, -1}, {15 * month, 15}};
    start();
    for (const auto& [age, months] : cases) {
        const int before = StateMachine::baby_months;
        Clock::setVirtualTime(birthday.startOfDay().addMSecs(age));
        Device::events().dispatchEventWith(Device::ACTIVATE);
        EXPECT_EQ(StateMachine::baby_months, before);

        Clock::advance(month);
        StateMachine::updateBabyInfo(birthday, "Mia", StateMachine::GENDER_FEMALE);
        EXPECT_EQ(StateMachine::baby_months, months) << age;
    }
}

TEST_F(StateMachineTest, ACompletedSetupWithoutLanguageOrProfileIsAskedForAgain)
{
    start();
    completeSetup();
    DataManager::setItemReviewStatus({.item_id = 4, .review = ReviewObject::YUM}, FOODS);
    const QJsonObject sound = stored("orvena_0001");

    for (const char* key : {"app_language", "baby_birthday", "baby_name", "baby_gender"}) {
        for (const QJsonValue& damage : {QJsonValue(QJsonValue::Undefined), QJsonValue(""), QJsonValue(7)}) {
            QJsonObject main = sound;
            main.insert(key, damage);
            writeFile(storePath("orvena_0001"), QJsonDocument(main).toJson());
            start();
            EXPECT_FALSE(StateMachine::setup_completed) << key;
            EXPECT_TRUE(StateMachine::eula_accepted);
            EXPECT_EQ(StateMachine::getReviews().foods.size(), 1);
        }
    }
}

TEST_F(StateMachineTest, DamagedSettingsLeaveTheirStartValues)
{
    writeFile(storePath("orvena_0001"), R"({"setup_completed": true, "app_language": "BOSANSKI",
        "baby_birthday": "2024-01-05", "baby_name": "Mia", "baby_gender": "female", "unit_system": "stones",
        "rate_number": "soon", "rating_state": [], "interstitial_counter_trigger": 0, "sponsor_data": 3,
        "activation_number": 2147483647})");
    start();
    EXPECT_TRUE(StateMachine::setup_completed);
    EXPECT_EQ(StateMachine::unit_system, StateMachine::UNITS_METRIC);
    EXPECT_EQ(StateMachine::rate_number, 7);
    EXPECT_EQ(StateMachine::interstitial_counter_trigger, 7);
    EXPECT_GT(StateMachine::activation_number, 0);
    EXPECT_FALSE(StateMachine::sponsor_data);
}

TEST_F(StateMachineTest, EachScreenDrivesTheFooter)
{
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
        StateMachine::active_filter = Filter::LIKED;
        shell.show(screen);
        EXPECT_EQ(std::exchange(shell.footerCalls, {}), calls) << screen;
        EXPECT_EQ(StateMachine::active_screen_ID, screen);
        EXPECT_EQ(StateMachine::active_filter == Filter::EVERYTHING, screen == ScreenId::CALENDAR);
    }
    EXPECT_EQ(StateMachine::main_menu_counter, 1);
    EXPECT_EQ(stored("orvena_0001")["interstitial_counter"].toInt(), 2);
}
