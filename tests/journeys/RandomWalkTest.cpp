// A seeded random walk over the whole application. A longer one, or the one that failed:
//   ORVENA_WALK_SEED=100 ORVENA_WALK_SEEDS=50 ORVENA_WALK_ACTIONS=1000 scripts/test --sanitize -R RandomWalk
//   -V

#include "Settings.h"
#include "core/SelectedItem.h"
#include "driver/AppTest.h"
#include "driver/RandomHands.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/kit/ScreenNavigator.h"
#include "platform/services/RatingDialog.h"
#include "popups/NewMeasurementPopup.h"
#include "popups/ReviewPopup.h"
#include "popups/SearchPopup.h"
#include "screens/ReviewButton.h"
#include "screens/SetupScreen.h"
#include "screens/calendarassets/CalendarButton.h"
#include "screens/mainmenuassets/MenuEntry.h"
#include "screens/setupassets/BabyInfo.h"
#include "screens/setupassets/LanguageButton.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedAdverts.h"
#include "support/ScriptedWebViews.h"
#include "support/TestFiles.h"
#include "support/Waiting.h"
#include "support/WordPress.h"
#include "ui/BabyButton.h"
#include "ui/BabyFooter.h"
#include "ui/FooterButton.h"
#include "ui/ImageButton.h"
#include "ui/TextInputBox.h"
#include "ui/VexelScene.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

namespace {

// The number of different keys actionsByScreen must hold at the end of the test. Spare seeds run
// while it holds fewer, and the closing comparison is exact, so a new screen that the walk can
// reach means raising this number.
constexpr int kScreens = 15;
/// Two for each tab, in the tabs' order.
const QStringList kScreensWithFooter = {ScreenId::FOOD_LIST, ScreenId::FOOD_DETAILS, ScreenId::RECIPE_LIST,
                                        ScreenId::RECIPE_DETAILS, ScreenId::CALENDAR};

// A variable that is set but is not a number reads as 0, not as the default: with
// ORVENA_WALK_ACTIONS=many a walk would make no gestures at all.
int setting(const char* name, int byDefault)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : byDefault;
}

/// Counts the objects below `owner`. A kept popup is made on first use, so each has a count of its own.
void countObjects(const QObject* owner, std::string heading, std::map<std::string, int>& counts)
{
    // The heading is a copy, so a popup's name passes down to everything beneath it while its
    // siblings keep the heading of their parent.
    if (dynamic_cast<const ReviewPopup*>(owner) || dynamic_cast<const NewMeasurementPopup*>(owner)
        || dynamic_cast<const SearchPopup*>(owner))
        heading = typeid(*owner).name();
    ++counts[heading];
    // The caller starts this entry at the number of all live display objects, and each one met in
    // the tree is taken off. With 120 alive and 118 met, 2 remain that no owner would delete.
    if (dynamic_cast<const DisplayObject*>(owner))
        --counts["display objects without an owner"];
    for (const QObject* child : owner->children())
        countObjects(child, heading, counts);
}

class RandomWalkTest : public AppTest {
protected:
    // Runs before any start(), so the application finds the local blog and the scripted services
    // from its first moment.
    RandomWalkTest()
    {
        Settings::website_url = blog.address();
        Device::setAdverts(&adverts);
        Device::setRatingDialog(&ratingDialog);
        Device::setWebViews(&webViews);
    }

    // Members are destroyed after this body, so the application ends while the adverts, web views
    // and rating dialog it was given through Device still exist. Leaving this to the base class
    // would be too late.
    ~RandomWalkTest() override { quit(); }

    void walk(int seed, int actions)
    {
        // Before anything can crash.
        std::cout << "seed " << seed << std::endl;
        // The hands come first because setUpDevice() and publishNews() already draw from them. All
        // choices of a walk come from this one seeded source, so an extra draw anywhere changes
        // everything after it.
        hands.emplace(*this, seed);
        setUpDevice(seed);
        restart();
        // Stops at the first failure, so that the screenshot and the latest gestures below still
        // show the moment it happened.
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            hands->act();
            ++tally["actions"];
            // Counted after the gesture, so an action belongs to the screen it led to, not to the
            // one it was made on.
            ++actionsByScreen[screenID()];
            // Reads the requests and sets them back to zero in one step. The restart keeps the
            // storage, so the walk goes on with whatever the application had saved.
            if (std::exchange(exitRequests, 0) > 0)
                restart();
            letTheWorldMoveOn();
            if (hands->onceIn(150))
                drawFrame();
            if (hands->onceIn(20))
                settleAndCheck();
            // The last action is always followed by this passage, so even a short walk ends with a
            // full check and a way back to the main menu.
            if (hands->onceIn(60) || action == actions - 1)
                passThroughMainMenu();
        }
        // This also catches a failure from before the first action, as in restart(). FAIL() is
        // fatal where most checks are not, and that is what makes the test's loop stop instead of
        // trying the next seed.
        if (HasFailure()) {
            screenshot(QString("walk-%1").arg(seed));
            FAIL() << "seed " << seed << " failed on " << screenID().toStdString() << " after:\n"
                   << hands->latestGestures();
        }
    }

    void printTally() const
    {
        for (const auto& counts : {tally, actionsByScreen}) {
            for (const auto& [name, count] : counts)
                std::cout << name.toStdString() << ": " << count << '\n';
        }
    }

    // Its size is the number of screens reached over all seeds. Screens that were only passed
    // through or started on are entered with a count of 0.
    std::map<QString, int> actionsByScreen;

private:
    /// Any six seeds in a row try each system with and without a completed first run.
    void setUpDevice(int seed)
    {
        using S = StateMachine;
        // The application of the previous seed may still be running, and it must not see its
        // storage vanish or its clock jump back.
        quit();
        QDir(Device::storageFolder()).removeRecursively();
        Clock::setVirtualTime(startTime());
        // From seed 0 on this gives Android new, iOS completed, Linux new, Android completed, iOS
        // new and Linux completed, because the remainders by 3 and by 2 only repeat together after
        // six.
        Device::setSystemDescription(std::array{"Android", "iOS", "Linux"}[seed % 3]);
        stageSize = hands->oneOf(
            QList<QSize>{{480, 800}, {540, 960}, {720, 1280}, {768, 1024}, {1080, 1920}, {1080, 2400}});
        publishNews();
        // Even seeds keep the storage empty, so their walk begins with the first run. Odd seeds go
        // on to store a random profile.
        if (seed % 2 == 0)
            return;
        completeFirstRun(
            {.language = hands->oneOf(std::array{S::LANG_HR, S::LANG_EN, S::LANG_IT, S::LANG_BO}),
             .gender = hands->oneOf(std::array{S::GENDER_FEMALE, S::GENDER_MALE}),
             .birthday = startTime().date().addDays(-hands->below(800)),
             .units = hands->oneOf(std::array{S::UNITS_METRIC, S::UNITS_AMERICAN})});
    }

    void restart()
    {
        // Only between quit() and start() must there be no display objects at all, so this is the
        // one place to look for survivors.
        quit();
        EXPECT_EQ(DisplayObject::liveCount(), 0) << "objects have outlived the application";
        // Advert calls of the ended run are thrown away, or their answers would reach the new one.
        // The object counts are forgotten too, since each run sets its own standard.
        adverts.takeCalls();
        objectsAtMainMenu.clear();
        start();
        ++tally["starts"];
        // Enters the first screen as reached and leaves a count that is already there alone.
        actionsByScreen.emplace(screenID(), 0);
    }

    void publishNews()
    {
        // Posts choose their picture by id % 3: post 3 gets a real one, post 4 gets bytes that are
        // no picture, and post 5 asks for /2.png, which is not served here.
        blog.serve("/0.png", pngOfSize({150, 150}));
        blog.serve("/1.png", "not a picture");

        QJsonArray posts;
        // A draw of 0 publishes an empty list. Titles repeat their text id times, so the lengths
        // run from one phrase up to thirteen.
        for (int id = hands->below(14); id > 0; --id) {
            posts.append(wordPressPost(id, blog.address(QString("/post-%1").arg(id)),
                                       QString("Peas &amp; rice ").repeated(id), "<p>Text</p>",
                                       blog.address(QString("/%1.png").arg(id % 3))));
        }
        // The list may arrive cut in half, which is broken JSON, or with status 500. The two are
        // drawn separately and can coincide.
        const QByteArray list = QJsonDocument(posts).toJson();
        blog.serve(kPostList, hands->onceIn(6) ? list.left(list.size() / 2) : list,
                   hands->onceIn(6) ? 500 : 200);
    }

    /// What happens without the user: answers arrive late, and the phone is put away for a while.
    void letTheWorldMoveOn()
    {
        // On the other turns the answers stay pending, so gestures also fall between a request and
        // its answer.
        if (hands->onceIn(2))
            deliverAnswers();
        // The clock and the news change between the two events, so the application wakes to a
        // later time and perhaps another list.
        if (hands->onceIn(150)) {
            Device::events().dispatchEventWith(Device::DEACTIVATE);
            Clock::setVirtualTime(Clock::now().addSecs(hands->below(3 * 24 * 60 * 60)));
            publishNews();
            Device::events().dispatchEventWith(Device::ACTIVATE);
        }
    }

    void deliverAnswers()
    {
        finishLoads();
        // Taking the calls also empties the record, so each request gets one answer, either a
        // success or the matching error.
        for (const QString& call : adverts.takeCalls()) {
            const bool fails = hands->onceIn(4);
            if (call == "show")
                adverts.report(fails ? AdvertEvent::AD_ERROR : AdvertEvent::RECEIVED_AD);
            else if (call.startsWith("load"))
                adverts.report(fails ? AdvertEvent::INTERSTITIAL_ERROR : AdvertEvent::INTERSTITIAL_LOADED);
        }
        if (webViews.view)
            webViews.view->dispatchEventWith(
                hands->oneOf(std::array{Event::COMPLETE, WebView::ERROR, WebView::LOCATION_CHANGE}));
    }

    void drawFrame()
    {
        EXPECT_EQ(picture().size(), stageSize);
        ++tally["frames drawn"];
    }

    void settleAndCheck()
    {
        // The answers may set things moving again, so they are delivered before the long wait and
        // the checks come after it.
        settle();
        deliverAnswers();
        // A hard flick coasts for longer than any slide takes.
        wait(10'000);
        ++tally["checks at rest"];
        actionsByScreen.emplace(screenID(), 0);

        EXPECT_FALSE(Clock::isAnimating());
        // Exactly one child means that the screen which slid out has been removed, and that none
        // was added twice.
        EXPECT_EQ(VexelScene::navigator->displayChildren(), std::vector<DisplayObject*>{screen()});
        EXPECT_EQ(screen()->x(), 0);
        EXPECT_TRUE(screen()->isTouchable());
        EXPECT_EQ(StateMachine::active_screen_ID, screenID());
        // Read "not A, or B" as "A only with B": a web view may exist only on the post screen. The
        // popup checks are written the same way.
        EXPECT_TRUE(!webViews.view || screenID() == ScreenId::POST);
        checkContent();
        checkFooter();
        checkPopups();
    }

    /// However its slide and its loads were disturbed, the screen has ended up showing what it should.
    void checkContent() const
    {
        const QString id = screenID();
        if (id == ScreenId::MAIN_MENU) {
            // An entry whose fade was interrupted would stay partly transparent and leave fewer
            // than six.
            const auto isOpaque = [](const DisplayObject* entry) { return entry->alpha() == 1; };
            EXPECT_EQ(std::ranges::count_if(all<MenuEntry>(), isOpaque), 6);
            EXPECT_TRUE(DataManager::local_data_loaded);
        } else if (id.endsWith("_DETAILS")) {
            const ReviewButton* button = find<ReviewButton>();
            ASSERT_TRUE(button);
            const QString& kind = button->my_type;
            EXPECT_TRUE(shows(SelectedItem::name(kind))) << "the page is not of the selected item";
            // Only a review with data is compared as a whole. When nothing is stored, it is enough
            // that the button's review is empty too.
            const ReviewObject review = DataManager::getItemReview(SelectedItem::id(kind), kind);
            EXPECT_TRUE(review.containsData() ? button->current_review == review
                                              : !button->current_review.containsData());
        } else if (id == ScreenId::CALENDAR) {
            EXPECT_TRUE(find<CalendarButton>());
        } else if (id == ScreenId::SETTINGS) {
            EXPECT_TRUE(find<BabyInfo>());
        } else if (id == ScreenId::SETUP_SCREEN) {
            EXPECT_EQ(all<SetupBlob>().size(), 1);
        } else {
            EXPECT_FALSE(texts(screen()).empty());
        }
    }

    void checkFooter() const
    {
        const BabyFooter& footer = *VexelScene::footer;
        // A footer stopped halfway is neither in nor out. On a stage 1920 high with defY at 1700,
        // a y of 1800 fails both, whatever isShown() says.
        const bool isIn = footer.isVisible() && footer.y() == footer.defY;
        const bool isOut = !footer.isVisible() && footer.y() >= stageSize.height();
        EXPECT_TRUE(footer.isShown() ? isIn : isOut) << "the footer has stopped at " << footer.y();
        EXPECT_TRUE(isOut || kScreensWithFooter.contains(screenID())) << "this screen has no footer";
        const auto tabs = all<FooterButton>();
        // RECIPE_DETAILS is at index 3, and 3 / 2 gives tab 1; CALENDAR at 4 gives tab 2. A screen
        // missing from the list has index -1, and -1 / 2 is 0, so there the first tab is expected
        // to be lit.
        for (int tab = 0; tab < std::ssize(tabs); ++tab)
            EXPECT_EQ(tabs[tab]->isLit(), tab == kScreensWithFooter.indexOf(screenID()) / 2) << "tab " << tab;
    }

    void checkPopups()
    {
        const bool reviews = find<ReviewPopup>();
        const bool measures = find<NewMeasurementPopup>();
        // The flag covers these two popups only; an open search popup does not raise it.
        EXPECT_EQ(StateMachine::some_popup_open, reviews || measures);
        EXPECT_TRUE(!reviews || screenID().endsWith("_DETAILS")) << "the review popup has lost its item";
        EXPECT_TRUE(!measures || screenID() == ScreenId::MEASUREMENTS) << "the popup has lost its screen";
        tally["checks under a popup"] += reviews || measures || find<SearchPopup>() || isUnderDialog();
    }

    /// The rating request and the filter's rows lie on the stage, above the scene.
    bool isUnderDialog() const { return Stage::current()->displayChildren().size() > 1; }

    /// From wherever the walk has got to, there is a way to the main menu and on from there.
    void passThroughMainMenu()
    {
        constexpr int kLongestWay = 10;
        settleAndCheck();
        // Being on the main menu is not enough while a dialog covers it. Every step is followed by
        // the full checks, and needing an eleventh step is a failure.
        for (int step = 0; !HasFailure() && (screenID() != ScreenId::MAIN_MENU || isUnderDialog()); ++step) {
            ASSERT_LT(step, kLongestWay) << "there is no way to the main menu";
            stepTowardsMainMenu();
            settleAndCheck();
        }
        if (HasFailure())
            return;
        ++tally["returns to the main menu"];
        // Must come before the comparison, which fills the map. The first visit after a restart
        // has nothing to be compared with and is not counted.
        tally["comparisons of live objects"] += !objectsAtMainMenu.empty();
        checkObjectsHaveNotGrown();
        tap(hands->oneOf(all<MenuEntry>()));
        settle();
        EXPECT_NE(screenID(), ScreenId::MAIN_MENU) << "the main menu leads nowhere";
    }

    // Makes a single step and leaves the repeating to the caller. What lies on top is dealt with
    // first: a dialog, then a popup, and only then the screen beneath.
    void stepTowardsMainMenu()
    {
        // Cancel is found by its place: a kept popup's buttons stay in the language of its first opening.
        if (isUnderDialog())
            pressBack();
        else if (StateMachine::some_popup_open)
            tap(all<BabyButton>().back());
        else if (auto* search = find<SearchPopup>())
            tap(find<BabyButton>(search));
        else if (screenID() == ScreenId::EULA || screenID() == ScreenId::INSTRUCTIONS)
            tap(find<BabyButton>(screen()));
        else if (auto* wizard = dynamic_cast<SetupScreen*>(screen()))
            completePageOf(*wizard);
        else if (StateMachine::device_os == StateMachine::OS_IOS || hands->onceIn(2))
            goBack();
        else
            pressBack();
    }

    // Serves whichever page is showing by what is on it: languages are chosen from, boxes are
    // filled, and a page with neither is just passed with the next button.
    void completePageOf(SetupScreen& wizard)
    {
        if (const auto languages = all<LanguageButton>(); !languages.empty())
            tap(hands->oneOf(languages));
        QStringList entries = {"20", "7", "2025", "Mia"};
        // The entries follow the order of the boxes: day, month, year, name. There must be no more
        // than four boxes, as each takes one entry off the list.
        for (const TextInputBox* box : all<TextInputBox>())
            fillIn(box, entries.takeFirst());
        settle();
        tap(wizard.next);
    }

    /// The main menu at rest is made of the same objects on every visit, so any more are left from others.
    void checkObjectsHaveNotGrown()
    {
        std::map<std::string, int> counts{{"display objects without an owner", DisplayObject::liveCount()}};
        for (const QObject* child : Stage::current()->children())
            countObjects(child, "scene", counts);
        // emplace() keeps an existing entry, so the first visit stores a count and compares it
        // with itself, and later visits compare with that. A popup opened later adds its own
        // heading then: 40 objects at first and 41 on a later visit is a failure.
        for (const auto& [heading, count] : counts)
            EXPECT_EQ(count, objectsAtMainMenu.emplace(heading, count).first->second) << heading;
    }

    LoopbackServer blog;
    ScriptedAdverts adverts;
    ScriptedWebViews webViews;
    RatingDialog ratingDialog{"Lato Bold", "Lato HR"};
    std::optional<RandomHands> hands;
    std::map<std::string, int> objectsAtMainMenu;
    std::map<QString, int> tally;
};

TEST_F(RandomWalkTest, ReachesEveryScreenAndBreaksNothing)
{
    const int firstSeed = setting("ORVENA_WALK_SEED", 0);
    const int seeds = setting("ORVENA_WALK_SEEDS", 6);
    const int actions = setting("ORVENA_WALK_ACTIONS", 800);

    // Any change to a screen sends the same seeds along other paths, so a few more may be needed.
    constexpr int kSpareSeeds = 30;
    // By default six seeds always run, and up to thirty more follow only while a screen is still
    // unreached, so there are at most 36 walks.
    for (int i = 0; i < seeds || (actionsByScreen.size() < kScreens && i < seeds + kSpareSeeds); ++i)
        ASSERT_NO_FATAL_FAILURE(walk(firstSeed + i, actions));

    printTally();
    EXPECT_EQ(actionsByScreen.size(), kScreens);
}

} // namespace
