/*
 * Drives the main menu as a user would and checks which screen, entries and pictures result. A
 * test first puts in place what the app is to find, such as server addresses, packaged files or
 * the stage size, and then calls startAtMainMenu(), which may be called again for a new run.
 * Loopback servers answer for the blog and the sponsor, and rollbacks restore the global addresses
 * they replace.
 */
#include "Settings.h"
#include "driver/AppTest.h"
#include "platform/device/Device.h"
#include "screens/Backdrop.h"
#include "screens/MainMenuScreen.h"
#include "screens/mainmenuassets/MeasureButton.h"
#include "screens/mainmenuassets/MenuEntry.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedAdverts.h"
#include "support/TestFiles.h"
#include "support/Waiting.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

#include <QScopedValueRollback>

using MainMenuTest = AppTest;

TEST_F(MainMenuTest, EveryEntryLeadsToItsScreenAndBack)
{
    const std::pair<QString, QString> ways[]{
        {"NAMIRNICE", ScreenId::FOOD_LIST},    {"RECEPTI", ScreenId::RECIPE_LIST},
        {"KALENDAR", ScreenId::CALENDAR},      {"NOVOSTI", ScreenId::POST_LIST},
        {"O APLIKACIJI", ScreenId::ABOUT_APP}, {"POSTAVKE", ScreenId::SETTINGS},
    };
    const LoopbackServer blog;
    // Declared after the server, the rollback is undone first, so the setting never names a server
    // that is already gone.
    const QScopedValueRollback site(Settings::website_url, blog.address());
    startAtMainMenu();
    for (const auto& [key, target] : ways) {
        choose(translated(key));
        EXPECT_EQ(screenID(), target);
        pressBack();
        settle();
        ASSERT_EQ(screenID(), ScreenId::MAIN_MENU);
    }
}

TEST_F(MainMenuTest, OfTwoQuickTapsTheLastCounts)
{
    startAtMainMenu();
    tap("FOODS");
    // No settle() stands between the two taps, so this one comes before the first has led
    // anywhere.
    choose("RECIPES");
    EXPECT_EQ(screenID(), ScreenId::RECIPE_LIST);
}

TEST_F(MainMenuTest, WithABrokenCatalogueOnlyTheMeasurementsOpenAndTheNextVisitTriesAgain)
{
    // A cut-off list that cannot be parsed. The "[]" put in its place further down is valid
    // although empty, and returning to the menu is what makes the app read it.
    replacePackagedFile("data/ENGLISH/recipe-list.json", "[{");
    startAtMainMenu();
    choose("FOODS");
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
    EXPECT_EQ(find<MenuEntry>()->x(), 325);

    tap(find<MeasureButton>());
    settle();
    ASSERT_EQ(screenID(), ScreenId::MEASUREMENTS);
    replacePackagedFile("data/ENGLISH/recipe-list.json", "[]");
    pressBack();
    settle();
    choose("FOODS");
    EXPECT_EQ(screenID(), ScreenId::FOOD_LIST);
}

TEST_F(MainMenuTest, WithAdvertsOnLaterVisitsWaitForTheBanner)
{
    ScriptedAdverts adverts;
    Device::setAdverts(&adverts);
    startAtMainMenu();
    // As in the run in which setup was completed.
    StateMachine::showing_ads = true;
    // Drops the calls made so far, so that the first check in the loop sees those of the return
    // alone.
    adverts.takeCalls();
    choose("FOODS");

    for (const QString& report : {AdvertEvent::RECEIVED_AD, AdvertEvent::AD_ERROR}) {
        goBack();
        EXPECT_EQ(adverts.takeCalls(), QStringList({"hide", "show"}));
        // Before the report the choice leads nowhere; after it the same choice opens the list, and
        // a failed advert frees the menu just as a received one does.
        choose("FOODS");
        ASSERT_EQ(screenID(), ScreenId::MAIN_MENU);
        adverts.report(report);
        choose("FOODS");
        ASSERT_EQ(screenID(), ScreenId::FOOD_LIST);
    }
    // Ends the run while the local adverts, to which Device was given a pointer, still exist.
    quit();
}

TEST_F(MainMenuTest, IsCompactBelow970Pixels)
{
    // 970 is the last height at full size. At 969 the factor 0.9 makes an entry 58.5 high, puts
    // the sixth 333 below the first and the picture at 969 - int(263.7) = 706.
    for (const auto& [height, size] : {std::pair{970, 1.0}, {969, 0.9}}) {
        stageSize = {540, height};
        startAtMainMenu();
        const auto entries = all<MenuEntry>();
        ASSERT_EQ(entries.size(), 6);
        EXPECT_EQ(entries[0]->x(), 182);
        EXPECT_NEAR(entries[0]->height(), 65 * size, 0.01);
        EXPECT_NEAR(entries[5]->y() - entries[0]->y(), 370 * size, 0.01);
        EXPECT_EQ(find<Backdrop>()->picture->y(), height - int(293 * size));
    }
}

TEST_F(MainMenuTest, TheSponsorStripFallsBackOnTheStoredDescription)
{
    const QString description = "/app/wp-content/uploads/sponsor.txt";
    LoopbackServer server;
    const QScopedValueRollback site(Settings::maker_url, server.address());
    server.serve("/strip.png", pngOfSize({400, 120}));
    const QByteArray sponsor =
        R"({"url": "https://shop.example/", "image": ")" + server.address("/strip.png").toUtf8() + "\"}";

    // The good reply must come first: the two failures after it live on the description it left in
    // storage, which outlasts the new start in each round.
    const std::pair<QByteArray, int> replies[]{{sponsor, 200}, {"", 500}, {"<html>Log in</html>", 200}};
    for (const auto& [body, status] : replies) {
        server.serve(description, body, status);
        startAtMainMenu();
        ASSERT_FALSE(find<ImageButton>());
        find<MainMenuScreen>()->loadSponsorData();
        finishLoads();
        settle();
        ASSERT_TRUE(find<ImageButton>()) << body.toStdString();
        EXPECT_EQ(find<ImageButton>()->stageBounds(), QRectF(620, 45, 400, 120));
        tap(find<ImageButton>());
        EXPECT_EQ(std::exchange(openedInBrowser, {}), QStringList{"https://shop.example/"});
    }
}
