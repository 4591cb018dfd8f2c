/*
 * Builds the display tree once the scene is on the stage, then answers scrolling and the back key.
 * init runs in a fixed order, since fonts, navigator and footer must exist before the screens that
 * use them are registered and the first one is shown. The static pointers, with the footer also
 * held in StateMachine, are valid only while the scene lives. Popups go through one pair of
 * helpers that keep StateMachine::some_popup_open in step with the three popup members, and the
 * back key is ignored while that flag is set.
 */
#include "ui/VexelScene.h"

#include "assets/Assets.h"
#include "events/ExtendedScrollingEvent.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "popups/NewMeasurementPopup.h"
#include "popups/ReviewPopup.h"
#include "popups/SponsorBanner.h"
#include "screens/AboutAppScreen.h"
#include "screens/CalendarScreen.h"
#include "screens/EulaScreen.h"
#include "screens/FoodDetailsScreen.h"
#include "screens/FoodListScreen.h"
#include "screens/InstructionsScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MeasurementsScreen.h"
#include "screens/PostListScreen.h"
#include "screens/PostScreen.h"
#include "screens/RecipeDetailsScreen.h"
#include "screens/RecipeListScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/SetupScreen.h"
#include "screens/SplashScreen.h"
#include "ui/AppNavigator.h"
#include "ui/BabyFooter.h"
#include "ui/Request.h"
#include "ui/Theme.h"

namespace {

// Registers a factory, not a finished screen, so nothing is constructed until the navigator calls
// the lambda. The navigator pointer must already be set.
template <typename ScreenClass>
void addScreen(const QString& id, QHash<QString, QString> requests)
{
    VexelScene::navigator->addScreen(id, {[] { return new ScreenClass; }, std::move(requests)});
}

/// Empty where the back key ends the application.
QString backKeyTarget(const QString& screen)
{
    // A screen that is missing here, such as the main menu, gives a null string, which
    // checkKeypress takes as the end of the application. The target is fixed per screen and
    // ignores the way in: food details opened from the calendar still lead back to the food list.
    static const QHash<QString, QString> kTargets{
        {ScreenId::FOOD_LIST, ScreenId::MAIN_MENU},        {ScreenId::RECIPE_LIST, ScreenId::MAIN_MENU},
        {ScreenId::CALENDAR, ScreenId::MAIN_MENU},         {ScreenId::ABOUT_APP, ScreenId::MAIN_MENU},
        {ScreenId::POST_LIST, ScreenId::MAIN_MENU},        {ScreenId::SETTINGS, ScreenId::MAIN_MENU},
        {ScreenId::MEASUREMENTS, ScreenId::MAIN_MENU},     {ScreenId::FOOD_DETAILS, ScreenId::FOOD_LIST},
        {ScreenId::RECIPE_DETAILS, ScreenId::RECIPE_LIST}, {ScreenId::POST, ScreenId::POST_LIST},
    };
    return kTargets.value(screen);
}

} // namespace

VexelScene::VexelScene()
{
    instance = this;
    // init needs the stage's height, so it waits for the stage. Listening once keeps a second
    // adding from building another navigator and footer.
    addOnceListener(Event::ADDED_TO_STAGE, this, &VexelScene::init);
}

VexelScene::~VexelScene()
{
    // These point at the scene and its parts, so they are cleared for any code that tests them
    // after the scene has gone.
    instance = nullptr;
    navigator = nullptr;
    StateMachine::footer = footer = nullptr;
    StateMachine::transition = nullptr;
}

void VexelScene::showReviewPopup(ReviewButton* button)
{
    showPopup(review_popup, ReviewPopup::getInstance(button));
}

void VexelScene::hideReviewPopup()
{
    hidePopup(review_popup);
}

void VexelScene::showNewMeasurementPopup(const QString& type)
{
    showPopup(new_measurement_popup, NewMeasurementPopup::getInstance(type));
}

void VexelScene::hideNewMeasurementPopup()
{
    hidePopup(new_measurement_popup);
}

void VexelScene::showFullScreenBanner()
{
    showPopup(fullscreen_banner, SponsorBanner::getInstance());
}

void VexelScene::hideFullScreenBanner()
{
    hidePopup(fullscreen_banner);
}

void VexelScene::init()
{
    // Comes before anything that creates a Label, because the default format names a font that has
    // to be registered by then.
    Assets::initFonts();
    Label::defaultFormat = BitmapTextFormat(Assets::BITMAP_BOLD);

    auto* appNavigator = add<AppNavigator>();
    navigator = appNavigator;
    StateMachine::initScreenTransitions(appNavigator);

    // Children are drawn in the order they are added, so the footer must follow the navigator to
    // lie above the screens.
    StateMachine::footer = footer = add<BabyFooter>(navigator);
    // The resting position, with the footer's lower edge on the stage's: a stage 1136 high and a
    // footer of 100 give 1036. It starts out hidden.
    footer->defY = stage()->stageHeight() - footer->visina;
    footer->setY(footer->defY);
    footer->hideMe();
    addEventListener(ExtendedScrollingEvent::SCROLL_START, this, &VexelScene::onContentScrolled);

    // The first screen can be shown only after its id is registered. The key listener comes last,
    // so that a key always finds a screen that was already chosen.
    addScreens();
    showFirstScreen();
    Device::events().addEventListener(KeyboardEvent::KEY_DOWN, this, &VexelScene::checkKeypress);
}

void VexelScene::addScreens()
{
    // Each pair ties a request to its destination once, and the calls below pick the pairs a
    // screen needs. The request for a food, for example, leads to the same details from the list,
    // a recipe or the calendar.
    const std::pair mainMenu{Request::SHOW_MAIN_MENU, ScreenId::MAIN_MENU};
    const std::pair setup{Request::SHOW_SETUP, ScreenId::SETUP_SCREEN};
    const std::pair settings{Request::SHOW_SETTINGS, ScreenId::SETTINGS};
    const std::pair eula{Request::SHOW_EULA, ScreenId::EULA};
    const std::pair instructions{Request::SHOW_INSTRUCTIONS, ScreenId::INSTRUCTIONS};
    const std::pair foods{Request::SHOW_FOODS, ScreenId::FOOD_LIST};
    const std::pair food{Request::SHOW_FOOD, ScreenId::FOOD_DETAILS};
    const std::pair recipes{Request::SHOW_RECIPES, ScreenId::RECIPE_LIST};
    const std::pair recipe{Request::SHOW_RECIPE, ScreenId::RECIPE_DETAILS};
    const std::pair calendar{Request::SHOW_CALENDAR, ScreenId::CALENDAR};
    const std::pair postList{Request::SHOW_POST_LIST, ScreenId::POST_LIST};
    const std::pair post{Request::SHOW_POST, ScreenId::POST};
    const std::pair about{Request::SHOW_ABOUT, ScreenId::ABOUT_APP};
    const std::pair measurements{Request::SHOW_MEASUREMENTS, ScreenId::MEASUREMENTS};

    addScreen<SplashScreen>(ScreenId::SPLASH, {mainMenu, setup});
    addScreen<EulaScreen>(ScreenId::EULA, {mainMenu, setup});
    addScreen<InstructionsScreen>(ScreenId::INSTRUCTIONS, {mainMenu, settings});
    addScreen<SetupScreen>(ScreenId::SETUP_SCREEN, {mainMenu});
    addScreen<MainMenuScreen>(ScreenId::MAIN_MENU,
                              {foods, recipes, calendar, postList, about, settings, measurements});
    addScreen<FoodListScreen>(ScreenId::FOOD_LIST, {mainMenu, food});
    addScreen<FoodDetailsScreen>(ScreenId::FOOD_DETAILS, {foods, recipe, calendar});
    addScreen<AboutAppScreen>(ScreenId::ABOUT_APP, {mainMenu});
    addScreen<RecipeListScreen>(ScreenId::RECIPE_LIST, {mainMenu, recipe});
    addScreen<RecipeDetailsScreen>(ScreenId::RECIPE_DETAILS, {recipes, food});
    addScreen<SettingsScreen>(ScreenId::SETTINGS, {mainMenu, eula, instructions});
    addScreen<CalendarScreen>(ScreenId::CALENDAR, {mainMenu, food});
    addScreen<PostListScreen>(ScreenId::POST_LIST, {mainMenu, post});
    addScreen<PostScreen>(ScreenId::POST, {postList});
    addScreen<MeasurementsScreen>(ScreenId::MEASUREMENTS, {mainMenu});
}

void VexelScene::showFirstScreen()
{
    // The order matters: an unaccepted EULA comes before everything, and the splash screen comes
    // next except on iOS, which goes straight to setup or the menu. Only the direct way to the
    // menu initialises the footer here.
    if (!StateMachine::eula_accepted) {
        navigator->showScreen(ScreenId::EULA);
    } else if (!isIos()) {
        navigator->showScreen(ScreenId::SPLASH);
    } else if (!StateMachine::setup_completed) {
        navigator->showScreen(ScreenId::SETUP_SCREEN);
    } else {
        navigator->showScreen(ScreenId::MAIN_MENU);
        footer->init();
    }
}

void VexelScene::onContentScrolled(ExtendedScrollingEvent& event)
{
    // A list that is still coasting as it slides out must not bring the footer onto the next screen.
    if (!navigator->activeScreen()->contains(static_cast<DisplayObject*>(event.target)))
        return;
    // Any direction other than UP brings the footer back.
    if (event.direction == ExtendedScrollingEvent::UP)
        footer->hideMe(BabyFooter::SLIDE_TIME);
    else
        footer->showMe(BabyFooter::SLIDE_TIME);
}

void VexelScene::checkKeypress(KeyboardEvent& event)
{
    // The key is left alone while a popup is open or when another listener has already dealt with
    // it.
    if (StateMachine::some_popup_open || event.key != KeyboardEvent::Key::Back || event.isDefaultPrevented())
        return;
    // Without this the system would carry out its own back action as well as ours.
    event.preventDefault();

    const QString target = backKeyTarget(StateMachine::active_screen_ID);
    if (target.isEmpty()) {
        Device::exit();
        return;
    }
    // Has to precede showScreen, which starts the transition with these settings.
    StateMachine::setTransitionEffects(SlideSettings::USUAL_TIME, SlideSettings::DIRECTION_RIGHT);
    navigator->showScreen(target);
}

// Takes the member by reference, so one helper serves all three popups. The member is set before
// addChild runs, so code called during the adding already finds it.
void VexelScene::showPopup(Sprite*& place, Sprite* popup)
{
    addChild(place = popup);
    StateMachine::some_popup_open = true;
}

void VexelScene::hidePopup(Sprite*& place)
{
    // The member is emptied before the removal, so a second hide that is triggered meanwhile finds
    // null and does nothing.
    if (place)
        std::exchange(place, nullptr)->removeFromParent();
    // Worked out afresh from all three members, since another popup may remain: hiding the review
    // popup under an open banner leaves the flag true.
    StateMachine::some_popup_open = review_popup || new_measurement_popup || fullscreen_banner;
}
