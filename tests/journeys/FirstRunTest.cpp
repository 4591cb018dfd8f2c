/*
 * Takes the setup wizard from the terms through language, profile and units to the main menu, and
 * checks when its arrows appear and what is stored. Calling start() again runs the app on what was
 * stored so far, which shows whether a profile was kept. step() waits for a page to come to rest,
 * while tests about fading pages tap the arrows directly.
 */
#include "journeys/ProfileFormTest.h"
#include "platform/kit/ScrollText.h"
#include "screens/SetupScreen.h"
#include "screens/setupassets/LanguageButton.h"
#include "screens/setupassets/UnitsBlob.h"
#include "styledcontrols/BabyToggle.h"

namespace {

class FirstRunTest : public ProfileFormTest {
protected:
    SetupScreen* wizard() const { return find<SetupScreen>(); }

    void step(ImageButton* arrow)
    {
        tap(arrow);
        settle();
    }

    void reachProfile(const QString& language = "ENGLISH")
    {
        start();
        choose("I ACCEPT");
        choose(language);
        step(wizard()->next);
    }

    // The order is day, month, year and name, so this is 1 August 2025.
    const QStringList kLuka{"1", "8", "2025", "Luka Đurić"};
};

TEST_F(FirstRunTest, LeadsFromTheTermsToTheMainMenuAndIsSkippedAfterwards)
{
    replacePackagedFile("data/ENGLISH/eula.txt", "<p>Our terms</p>");
    start();
    settle();
    EXPECT_TRUE(shows("TERMS AND CONDITIONS"));
    EXPECT_EQ(find<ScrollText>()->htmlText(), "<p>Our terms</p>");
    choose("I ACCEPT");
    EXPECT_FALSE(wizard()->next->isVisible());

    choose("ITALIANO");
    step(wizard()->next);
    EXPECT_TRUE(shows("DATI DEL BEBÈ"));
    EXPECT_FALSE(wizard()->next->isVisible());
    enter(kLuka);
    tap(boyIcon());
    settle();
    step(wizard()->next);
    tap(find<ToggleSwitch>());
    // The second tap comes with no wait after the first, and the wizard must still end on the main
    // menu.
    tap(wizard()->next);
    tap(wizard()->next);
    settle();
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
    EXPECT_FALSE(wizard());

    start();
    // The splash gives way at 1000, so it must still stand at 999.
    wait(999);
    EXPECT_EQ(screenID(), ScreenId::SPLASH);
    wait(1);
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
    EXPECT_EQ(StateMachine::app_language, "ITALIANO");
    EXPECT_EQ(StateMachine::baby_birthday, QDate(2025, 8, 1));
    EXPECT_EQ(StateMachine::baby_name, "Luka Đurić");
    EXPECT_EQ(StateMachine::baby_gender, "male");
    EXPECT_EQ(StateMachine::unit_system, "UNITS_AMERICAN");
}

TEST_F(FirstRunTest, AnAbandonedWizardStartsOverWithOnlyTheUnitsKept)
{
    reachProfile();
    enter(kLuka);
    settle();
    step(wizard()->next);
    tap(find<ToggleSwitch>());
    // The profile is stored when the wizard is finished, not page by page; the units outlast a
    // restart before that.
    EXPECT_FALSE(mainStore().contains("baby_name"));

    start();
    settle();
    ASSERT_EQ(screenID(), ScreenId::SETUP_SCREEN);
    EXPECT_FALSE(wizard()->next->isVisible());
    for (const LanguageButton* row : all<LanguageButton>())
        EXPECT_EQ(row->alpha(), 1);
    choose("ENGLISH");
    step(wizard()->next);
    EXPECT_EQ(entries().join(""), "");
    enter(kLuka);
    settle();
    step(wizard()->next);
    EXPECT_EQ(find<BabyToggle>()->position, BabyToggle::POSITION_RIGHT);
}

TEST_F(FirstRunTest, OffersNextOnlyForANameAndADayThatExists)
{
    // The day comes first, so 06/25 fails for its month 25. 29 February passes in 2024, a leap
    // year, and fails in 2025. A later year such as 2030 is accepted, and a stray letter or a
    // fifth digit of the year does not stand in the way.
    const std::pair<QStringList, bool> cases[] = {
        {{"29", "02", "2024", "A"}, true}, {{"29", "02", "2025", "A"}, false},
        {{"1", "1", "2030", "A"}, true},   {{"06", "25", "2025", "A"}, false},
        {{"0", "1", "2025", "A"}, false},  {{"1", "1", "202", "A"}, false},
        {{"1x", "1", "20255", "A"}, true}, {{"1", "1", "2025", ""}, false},
    };
    reachProfile();
    for (const auto& [typed, isComplete] : cases) {
        enter(typed);
        settle();
        EXPECT_EQ(wizard()->next->isVisible(), isComplete) << typed.join('/').toStdString();
    }
}

TEST_F(FirstRunTest, AFadingArrowOrPageLetsNoIncompleteProfileThrough)
{
    reachProfile();
    enter({"1", "8", "2025", "A"});
    settle();
    // This empties the one-letter name. The arrow is still visible as it fades out, but a tap on
    // it must not lead to the units.
    pressKey(Qt::Key_Backspace);
    ASSERT_TRUE(wizard()->next->isVisible());
    step(wizard()->next);
    ASSERT_FALSE(find<UnitsBlob>());

    // The form can be changed neither as it fades out nor while it waits to come back.
    fillIn(box(Name), "A");
    settle();
    // The same box is held across the page changes, so its text can be read while the form is
    // away.
    const TextInputBox* name = box(Name);
    const auto tryToClearName = [&] {
        pressKey(Qt::Key_Backspace);
        tap(name);
        pressKey(Qt::Key_Backspace);
        settle();
        EXPECT_EQ(name->text(), "A");
    };
    tap(wizard()->next);
    tryToClearName();
    tap(wizard()->prev);
    tryToClearName();

    // The first step leads to the units and the second finishes the wizard, which stores the name.
    step(wizard()->next);
    step(wizard()->next);
    EXPECT_EQ(mainStore()["baby_name"].toString(), "A");
}

TEST_F(FirstRunTest, GoingBackKeepsTheWayForwardAndAllowsAnotherLanguage)
{
    replacePackagedFile("data/HRVATSKI/settings.txt",
                        R"({"units": "Jedinice", "metric": "M", "american": "US"})");
    // With no Italian settings text, the units page has to fall back to the Croatian one, while
    // the profile page stays Italian.
    removePackagedFile("data/ITALIANO/settings.txt");
    reachProfile();
    enter({"1", "8", "2025", "A"});
    settle();
    // Back, while the Next arrow is still fading out.
    pressKey(Qt::Key_Backspace);
    step(wizard()->prev);
    EXPECT_TRUE(wizard()->next->isVisible());
    EXPECT_FALSE(wizard()->prev->isVisible());

    choose("ITALIANO");
    step(wizard()->next);
    EXPECT_TRUE(shows("NASCITA:"));
    // Only the name is typed again; the date has outlasted the change of language.
    fillIn(box(Name), "A");
    settle();
    step(wizard()->next);
    EXPECT_EQ(texts(find<BabyToggle>()), QStringList({"M", "US"}));
    EXPECT_TRUE(shows("Jedinice"));
}

} // namespace
