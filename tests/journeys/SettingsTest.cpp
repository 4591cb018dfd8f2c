/*
 * Opens the settings with a chosen profile, changes the form, the units or the language, and
 * compares the screen and the main store with what should have been kept. openSettings() starts at
 * the main menu, edit() fills the form, and leaving the screen is what stores a complete form. One
 * test also swaps the packaged text files to follow where missing texts come from.
 */
#include "core/DataManager.h"
#include "journeys/ProfileFormTest.h"
#include "platform/kit/ScrollText.h"
#include "screens/setupassets/LanguageChoice.h"
#include "styledcontrols/BabyToggle.h"
#include "ui/Theme.h"

namespace {

class SettingsTest : public ProfileFormTest {
protected:
    // The Croatian caption is the key for translated(), so the entry is found in whatever language
    // the profile has.
    void openSettings(const Profile& profile)
    {
        startAtMainMenu(profile);
        choose(translated("POSTAVKE"));
    }

    void edit(const QStringList& typed)
    {
        scrollTo(form());
        enter(typed);
    }
};

TEST_F(SettingsTest, ShowsWhatIsStored)
{
    openSettings({.language = "ITALIANO",
                  .name = "Leo",
                  .gender = "male",
                  .birthday = {2025, 3, 4},
                  .units = "UNITS_AMERICAN"});
    // Day and month are shown with two digits, so 4 March reads 04 and 03.
    EXPECT_EQ(entries(), QStringList({"04", "03", "2025", "Leo"}));
    EXPECT_EQ(boyIcon()->alpha(), 1);
    EXPECT_EQ(find<LanguageChoice>()->chosen_language, "ITALIANO");
    EXPECT_EQ(find<BabyToggle>()->position, BabyToggle::POSITION_RIGHT);
}

TEST_F(SettingsTest, EveryWayOutStoresAnEditedProfile)
{
    // The label of each way is also typed as the baby's name, so a value stored by the round
    // before cannot pass for this one.
    const struct {
        QString name;
        std::function<void()> leave;
        QString target;
    } ways[] = {
        {"Header", [&] { goBack(); }, ScreenId::MAIN_MENU},
        {"Key", [&] { pressBack(); }, ScreenId::MAIN_MENU},
        {"Instructions", [&] { choose("INSTRUCTIONS"); }, ScreenId::INSTRUCTIONS},
        {"Terms", [&] { choose("TERMS AND CONDITIONS"); }, ScreenId::EULA},
        {"Language", [&] { choose("ENGLISH"); }, ScreenId::MAIN_MENU},
    };
    for (const auto& way : ways) {
        openSettings({});
        edit({"1", "3", "2025", way.name});
        tap(boyIcon());
        way.leave();
        EXPECT_EQ(screenID(), way.target);
        EXPECT_EQ(mainStore()["baby_name"].toString(), way.name);
        EXPECT_EQ(mainStore()["baby_gender"].toString(), "male");
        // The age must follow the edited birthday of 1 March 2025; the default one, 20 July 2025,
        // would give fewer months.
        EXPECT_EQ(StateMachine::baby_months, 12);
    }
}

TEST_F(SettingsTest, AnIncompleteFormStoresNothingButTheUnitsStillChange)
{
    // The first form has a month of 25 and the second has no name. One bad entry is enough for the
    // whole form to be dropped, so the default profile comes back.
    for (const QStringList& typed : {QStringList{"06", "25", "2025", "Eva"}, {"1", "1", "2025", ""}}) {
        openSettings({});
        edit(typed);
        scrollTo(find<ToggleSwitch>());
        tap(find<ToggleSwitch>());
        EXPECT_EQ(mainStore()["unit_system"].toString(), "UNITS_AMERICAN");
        goBack();
        choose(translated("POSTAVKE"));
        EXPECT_EQ(entries(), QStringList({"20", "07", "2025", "Mia"}));
    }
}

TEST_F(SettingsTest, ALanguageTapReloadsTheCatalogueAndOutdatesTheNews)
{
    openSettings({});
    // value(0) yields an empty group if the list is empty, where first() would not be allowed.
    const auto firstGroup = [] { return DataManager::getGroupedFoodsList().value(0).group.name; };
    const QString inEnglish = firstGroup();
    choose("ITALIANO");
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
    EXPECT_EQ(mainStore()["app_language"].toString(), "ITALIANO");
    EXPECT_NE(firstGroup(), inEnglish);
    EXPECT_EQ(StateMachine::post_list_loaded_timestamp.date(), QDate(2015, 2, 1));

    // The captions are Italian from here on, because the language has just changed.
    choose("IMPOSTAZIONI");
    choose("CONDIZIONI D'USO");
    choose("ACCETTO");
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
}

TEST_F(SettingsTest, MissingTextsComeFromTheCroatianFiles)
{
    // The Croatian texts are replaced so that they can be recognised, and the byte order mark
    // before the instructions must not show up in the text. All of this precedes openSettings(),
    // which brings up the first of them.
    replacePackagedFile("data/HRVATSKI/settings.txt", R"({"language": "Jezik"})");
    replacePackagedFile("data/HRVATSKI/instructions.txt", "\xEF\xBB\xBF<p>Upute</p>");
    replacePackagedFile("data/HRVATSKI/eula.txt", "<p>Uvjeti</p>");
    for (const QString file : {"settings.txt", "instructions.txt", "eula.txt"})
        removePackagedFile("data/ENGLISH/" + file);
    openSettings({});
    EXPECT_TRUE(shows("Jezik"));
    choose("INSTRUCTIONS");
    EXPECT_EQ(find<ScrollText>()->htmlText(), "<p>Upute</p>");
    choose("OK");
    choose("TERMS AND CONDITIONS");
    EXPECT_EQ(find<ScrollText>()->htmlText(), "<p>Uvjeti</p>");

    // Without any text the screen is empty, and leaving it harms nothing.
    removePackagedFile("data/HRVATSKI/settings.txt");
    open(ScreenId::SETTINGS);
    EXPECT_EQ(texts(screen()), QStringList({"SETTINGS"}));
    goBack();
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
    // Leaving a screen that has no form must not overwrite the stored profile.
    EXPECT_EQ(mainStore()["baby_name"].toString(), "Mia");
}

} // namespace
