/*
 * Runs AdvertsManager against a scripted service that logs the calls it gets and sends back the
 * answers a test chooses. Each start() stands for a new run of the application, and takeCalls also
 * empties the log, so tests use it to drop the calls of the preparation.
 */
#include "core/AdvertsManager.h"

#include "Settings.h"
#include "support/LogicTest.h"
#include "support/ScriptedAdverts.h"

class AdvertsManagerTest : public LogicTest {
protected:
    // Must precede start(), which is when the network is chosen.
    AdvertsManagerTest() { Device::setAdverts(&adverts); }

    void visitDetails(int times)
    {
        // Alternates so that every visit is a real change of screen. Six visits end on the food
        // details, so a following call, which opens a recipe first, changes the screen too.
        for (int i = 0; i < times; ++i)
            shell.show(i % 2 ? ScreenId::FOOD_DETAILS : ScreenId::RECIPE_DETAILS);
    }

    ScriptedAdverts adverts;
};

TEST_F(AdvertsManagerTest, ChoosesTheNetworkAndTheUnitOfTheSystem)
{
    Device::setSystemDescription("Android 14");
    adverts.networks << AdvertsService::Network::IAd;
    start();
    Device::setSystemDescription("Apple iOS");
    start();
    // With AdMob gone from the list iAd is used; until then AdMob was preferred even though both
    // were offered.
    adverts.networks.removeFirst();
    start();
    EXPECT_THAT(adverts.takeCalls(),
                ElementsAre("AdMob " + Settings::banner_unit_android, "AdMob " + Settings::banner_unit_ios,
                            "iAd " + Settings::iad_account_id));
}

TEST_F(AdvertsManagerTest, AHiddenBannerIsAwaitedUntilItArrivesOrFails)
{
    start();
    adverts.takeCalls();
    // An error ends the wait just as an advert does, so nothing keeps waiting for a banner that
    // will not come.
    for (const QString& answer : {AdvertEvent::RECEIVED_AD, AdvertEvent::AD_ERROR}) {
        AdvertsManager::hideAdvert();
        AdvertsManager::showAdvert();
        EXPECT_THAT(adverts.takeCalls(), ElementsAre("hide", "show"));
        EXPECT_FALSE(StateMachine::ad_is_shown);
        adverts.report(answer);
        EXPECT_TRUE(StateMachine::ad_is_shown);
    }
}

TEST_F(AdvertsManagerTest, WithoutAWorkingNetworkNoBannerIsEverAwaited)
{
    const auto expectInactive = [&] {
        start();
        AdvertsManager::hideAdvert();
        AdvertsManager::showAdvert();
        AdvertsManager::refresh();
        // The flag stays true without a network, so code that waits for the banner is not held up.
        EXPECT_TRUE(StateMachine::ad_is_shown);
        EXPECT_THAT(adverts.takeCalls(), IsEmpty());
    };
    adverts.failsToInitialise = true;
    expectInactive();
    adverts.failsToInitialise = false;
    adverts.networks = {AdvertsService::Network::DoubleClick};
    expectInactive();
    Device::setAdverts(nullptr);
    expectInactive();
}

TEST_F(AdvertsManagerTest, FromTheSeventhVisitEveryChangeAsksUntilOneIsShown)
{
    const QString load = "load " + Settings::interstitial_unit_ios;
    start();
    completeSetup();
    adverts.takeCalls();
    visitDetails(6);
    EXPECT_THAT(adverts.takeCalls(), IsEmpty());

    visitDetails(1);
    adverts.report(AdvertEvent::INTERSTITIAL_ERROR);
    // The seventh visit asked and failed, so this change asks again although it opens no details
    // screen.
    shell.show(ScreenId::SETTINGS);
    adverts.report(AdvertEvent::INTERSTITIAL_LOADED);
    visitDetails(6);
    EXPECT_THAT(adverts.takeCalls(), ElementsAre(load, load, "full screen"));

    // Only the run in which setup was completed has adverts.
    start();
    adverts.takeCalls();
    visitDetails(3);
    // The count starts over once an advert is shown and survives a restart: 6 visits before it and
    // 3 after make 9.
    EXPECT_EQ(StateMachine::interstitial_counter, 9);
    EXPECT_THAT(adverts.takeCalls(), IsEmpty());
}
