/*
 * Walks through the about screen in the running application: which logos it shows and what they
 * open, how the page is laid out, and what is left when its text files are missing or unusable.
 * The tests change the packaged files or the stage size before startAtAbout(), so that the start
 * meets them.
 */
#include "Settings.h"
#include "core/ScreenId.h"
#include "driver/AppTest.h"
#include "platform/kit/Screen.h"
#include "screens/aboutappassets/PersonInfo.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

namespace {

class AboutTest : public AppTest {
protected:
    void startAtAbout(const QString& language = StateMachine::LANG_EN)
    {
        startAtMainMenu({.language = language});
        choose(translated("O APLIKACIJI"));
    }

    ExtendedScrollContainer* body() const { return find<ExtendedScrollContainer>(screen()); }

    // Logos further down the page have to be scrolled into view before a tap can reach them.
    void tapEveryLogo()
    {
        for (auto* logo : all<ImageButton>(body())) {
            scrollTo(logo);
            tap(logo);
        }
    }
};

TEST_F(AboutTest, OnlyBosnianPresentsThePartners)
{
    startAtAbout();
    tapEveryLogo();
    // Takes the list and leaves it empty, so the second half counts only its own taps.
    EXPECT_EQ(std::exchange(openedInBrowser, {}), QStringList(Settings::maker_url));
    goBack();
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);

    stageSize = {540, 960};
    startAtAbout(StateMachine::LANG_BO);
    tapEveryLogo();
    // A sideways drag that begins on a logo must not count as a tap: the list below still has
    // three addresses, not four.
    drag(all<ImageButton>(body()).back()->stageBounds().center(), {60, 0});
    EXPECT_EQ(
        openedInBrowser,
        QStringList({Settings::maker_url, Settings::nutrition_partner_url, Settings::pharmacy_partner_url}));

    const Label* lastText = all<Label>(body()).back();
    EXPECT_TRUE(lastText->text().contains("Serdova"));
    EXPECT_GT(body()->contentChildren().front()->bounds().bottom(), lastText->bounds().bottom());
    // Half of the stage width of 540, so the logos are centred.
    for (auto* logo : all<ImageButton>(body()))
        EXPECT_EQ(logo->bounds().center().x(), 270);
    ASSERT_EQ(all<PersonInfo>().size(), 2U);
    for (auto* card : all<PersonInfo>())
        EXPECT_NEAR(find<ImageLoader>(card)->width(), 540, 0.01);
}

TEST_F(AboutTest, AMissingFileGivesTheCroatianTextsAndGapsInItStayEmpty)
{
    removePackagedFile("data/ENGLISH/about.txt");
    // The file begins with a UTF-8 byte order mark, which must not stop it from being read. It
    // describes only one person, so a single card is expected.
    replacePackagedFile("data/HRVATSKI/about.txt",
                        "\xEF\xBB\xBF"
                        R"({"info": "Uvod", "krug": "Krug", "trokut": "Trokut",
        "person_02": {"name": "Ime", "title": "naslov", "info": "Opis", "image": "missing.jpg"}})");
    startAtAbout();

    QStringList shown = texts(body());
    // Texts that the file lacks leave empty labels, which are not of interest here.
    shown.removeAll("");
    // Headings such as LEGEND stay English, as only the file's texts come from the other language.
    EXPECT_EQ(shown,
              QStringList({"Ime", "naslov", "Opis", "Uvod", "LEGEND", "Krug", "8+", "Trokut", "AUTHORS"}));
    EXPECT_TRUE(showsSprite(foodDetailSprite("food-details-edit")));
    ASSERT_EQ(all<PersonInfo>().size(), 1U);
    EXPECT_FALSE(find<ImageLoader>(find<PersonInfo>())) << "Without its photo a card shows no symbol";
}

TEST_F(AboutTest, AnUnusableFileLeavesTheBodyEmpty)
{
    // Valid JSON, but an array where the screen needs an object. The Croatian file does not step
    // in here, and only the title is left.
    replacePackagedFile("data/ENGLISH/about.txt", "[1, 2]");
    startAtAbout();
    EXPECT_EQ(texts(screen()), QStringList("ABOUT THE APP"));

    removePackagedFile("data/ENGLISH/about.txt");
    removePackagedFile("data/HRVATSKI/about.txt");
    startAtAbout();
    EXPECT_EQ(texts(screen()), QStringList("ABOUT THE APP"));
}

} // namespace
