/*
 * Runs a wizard of three pages that are all built at the start and then slid in and out, with
 * `current_scene` telling which one is up. After the screen's own slide-in, the language page
 * enters. A tap on an arrow pairs `leave` for the old page with `enter` for the new one, and the
 * way past the profile is open only while it is complete. From the units page, `finish` stores the
 * profile, marks the setup as complete and asks for the main menu.
 */
#include "screens/SetupScreen.h"

#include "platform/display/Tweener.h"
#include "screens/Backdrop.h"
#include "screens/setupassets/BabyInfo.h"
#include "screens/setupassets/LanguageChoice.h"
#include "screens/setupassets/UnitsBlob.h"
#include "ui/ImageButton.h"
#include "ui/Request.h"
#include "ui/Theme.h"

namespace {

constexpr int kLanguageScene = 1;
constexpr int kProfileScene = 2;
constexpr int kUnitsScene = 3;

constexpr double kArrowMargin = 20;
constexpr double kPrevX = 44;
constexpr double kPassedPageX = 50;
constexpr double kProfileWaitingX = 990;

// Just beyond the right edge, which depends on the screen and so cannot be a constant.
int unitsWaitingX()
{
    return int(StateMachine::screen_width + px(180));
}

void hide(DisplayObject* object)
{
    object->setAlpha(0);
    object->setVisible(false);
}

Tween glide(double x, double alpha, double delay = 0)
{
    return {.x = x, .autoAlpha = alpha, .time = 0.6, .delay = delay, .easing = Easing::EaseOutCubic};
}

// The arrow has settled half a second after the call: 0.2 of waiting and 0.3 of fading.
void fadeArrow(ImageButton* arrow, double alpha, Easing easing = Easing::Linear)
{
    Tweener::addTween(arrow, {.autoAlpha = alpha, .time = 0.3, .delay = 0.2, .easing = easing});
}

/// A fading page takes no touches: what it holds has been checked, and must stay as it is.
void leave(DisplayObject* page, double x)
{
    page->setTouchable(false);
    Tweener::addTween(page, glide(x, 0));
}

} // namespace

void SetupScreen::initialize()
{
    add<Backdrop>();
    next = addArrow("menu-arrow-right", nextHomeX(), &SetupScreen::onNext);
    prev = addArrow("menu-arrow-left", px(kPrevX) - px(kArrowMargin), &SetupScreen::onPrevious);

    languagePage = add<LanguageChoice>(this);
    languagePage->setX(px(740));
    profilePage = add<BabyInfo>(this);
    profilePage->setX(px(kProfileWaitingX));
    unitsPage = add<UnitsBlob>(this);
    unitsPage->setX(unitsWaitingX());
    for (Sprite* page : std::initializer_list<Sprite*>{languagePage, profilePage, unitsPage}) {
        page->setY(px(380));
        page->setTouchable(false);
        hide(page);
    }
    afterSlideIn(&SetupScreen::showFirstPage);
}

// The base class's exit is put off until the units page has glided away. That page is the one in
// view when `finish` asks for the main menu.
void SetupScreen::doTransitionOut()
{
    Tween exit = glide(px(100), 0);
    exit.onComplete = [this] { ExtendedScreen::doTransitionOut(); };
    Tweener::addTween(unitsPage, exit);
    for (ImageButton* arrow : {next, prev})
        fadeArrow(arrow, 0, Easing::EaseOutCubic);
}

int SetupScreen::nextHomeX()
{
    // The margin is the arrow's padding, taken off so that the picture itself keeps its distance.
    // At a scale of 1, a screen 1080 wide gives 1080 - 100 - 20 = 960.
    return int(StateMachine::screen_width) - px(100) - px(kArrowMargin);
}

void SetupScreen::bringInNext(double delay)
{
    // The jump to the starting place happens at once, and the slide of 30 units to the right
    // follows after the delay.
    next->setX(width() - px(130));
    Tweener::addTween(next,
                      {.x = width() - px(100),
                       .autoAlpha = 1,
                       .time = 0.3,
                       .delay = delay,
                       .easing = Easing::EaseOutCubic});
}

ImageButton* SetupScreen::addArrow(const QString& sprite, double x, void (SetupScreen::*onTap)())
{
    auto* arrow = add<ImageButton>(mainMenuSprite(sprite));
    arrow->image->setPadding(px(kArrowMargin));
    arrow->setPosition(x, px(640) - px(30));
    arrow->addEventListener(Event::SELECT, this, onTap);
    hide(arrow);
    return arrow;
}

void SetupScreen::showFirstPage()
{
    enter(kLanguageScene, 0.2);
}

void SetupScreen::enter(int scene, double delay)
{
    // In scene order: scene 1 is at index 0.
    Sprite* const pages[] = {languagePage, profilePage, unitsPage};
    Sprite* page = pages[scene - 1];
    // Changes at once, even when the page enters after a delay, so a quick second tap already acts
    // on the new scene.
    current_scene = scene;
    Tweener::addTween(page, glide(px(340), 1, delay));
    // While it waits, the page is there but cannot be seen, so a tap must not change it.
    pageAppearance.start(qRound(delay * 1000), [page] { page->setTouchable(true); });
}

void SetupScreen::onNext()
{
    if (current_scene == kLanguageScene) {
        // Both pages were built before the language was chosen, so their texts are renewed before
        // either is seen.
        profilePage->updateLanguage();
        unitsPage->updateLanguage();
        leave(languagePage, px(kPassedPageX));
        enter(kProfileScene, 0);
        if (!profilePage->is_completed)
            fadeArrow(next, 0);
        // Starts 30 units to the right of its place and slides back to it while fading in.
        prev->setX(px(74));
        Tweener::addTween(prev, glide(px(kPrevX), 1, 0.8));
        return;
    }
    // The arrow can still be tapped while it fades out.
    if (!profilePage->is_completed)
        return;
    if (current_scene == kUnitsScene)
        return finish();

    leave(profilePage, px(kPassedPageX));
    enter(kUnitsScene, 0.8);
    // A quick tap can come while the arrow is still on its way in, which takes 0.8 + 0.6 = 1.4
    // seconds. This puts it in its place, and the tween ends with it fully shown.
    prev->setX(px(kPrevX));
    Tweener::addTween(prev, glide(px(kPrevX), 1, 0.8));
}

void SetupScreen::onPrevious()
{
    if (current_scene == kProfileScene) {
        // Going back, a page leaves to the right, where it waited before, so it enters from the
        // right again next time.
        leave(profilePage, px(kProfileWaitingX));
        enter(kLanguageScene, 0.7);
        fadeArrow(prev, 0);
    } else if (current_scene == kUnitsScene) {
        leave(unitsPage, unitsWaitingX());
        enter(kProfileScene, 0.5);
        fadeArrow(prev, 1);
    } else {
        // Nothing comes before the language page, and its Next arrow must be left alone.
        return;
    }
    // An incomplete profile has hidden the Next arrow, or is about to.
    if (!profilePage->is_completed)
        bringInNext(1.2);
}

void SetupScreen::finish()
{
    // Set before the request at the end, which starts the change of screen.
    StateMachine::transition->time = 0;
    StateMachine::transition->old_screen_transition_matters = true;
    // Stored before the setup is marked complete, since from then on the splash screen passes the
    // wizard by.
    StateMachine::updateBabyInfo(profilePage->baby_birthday, profilePage->baby_name,
                                 profilePage->baby_gender);
    StateMachine::completeSetup();
    // From here on the navigator keeps touches away from this screen, so the wizard finishes once.
    dispatchEventWith(Request::SHOW_MAIN_MENU);
}
