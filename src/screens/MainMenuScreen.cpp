/*
 * Builds the entries transparent and to the right of their resting place, and brings them in one
 * after another when the screen has slid in. The last of these tweens ends by loading the
 * catalogue. A tap slides an entry further left, and the end of that slide asks for the screen
 * behind it, provided that the catalogue is loaded and no advert is still awaited. The list of
 * entries drives the layout, the fades and the choice of request.
 */
#include "screens/MainMenuScreen.h"

#include "core/AdvertsManager.h"
#include "core/DataManager.h"
#include "platform/display/Tweener.h"
#include "screens/Backdrop.h"
#include "screens/mainmenuassets/MainMenuButton.h"
#include "screens/mainmenuassets/MainMenuButtonSmall.h"
#include "screens/mainmenuassets/MeasureButton.h"
#include "screens/mainmenuassets/SponsorStrip.h"
#include "ui/Request.h"
#include "ui/Theme.h"

namespace {

// Where an entry waits unseen, where it rests, and where a tap slides it.
constexpr double kStartX = 465;
constexpr double kRestX = 365;
constexpr double kTappedX = 325;

constexpr double kSeconds = 0.3;
constexpr Easing kEasing = Easing::EaseOutCubic;

// The flag outlives the screen, so a later visit to the menu does not load the catalogue again.
void loadCatalogueOnce()
{
    if (!DataManager::local_data_loaded)
        DataManager::loadAllLocalData();
}

} // namespace

void MainMenuScreen::loadSponsorData()
{
    // The strip is created at the first call and used again by later ones, which just load it
    // anew.
    if (!sponsor)
        sponsor = add<SponsorStrip>();
    sponsor->load();
}

template <typename ButtonClass>
MenuEntry* MainMenuScreen::addEntry(const QString& icon, const QString& key, const QString& request,
                                    double pitch)
{
    MenuEntry* button = add<ButtonClass>(mainMenuSprite("main-menu-icon-" + icon), translated(key));
    button->setAlpha(0);
    button->addEventListener(Event::SELECT, this, &MainMenuScreen::onBtnSelected);
    // The order of the calls matters: `draw` adds up the pitches in this order, and the fades
    // follow it too.
    entries.push_back({button, request, pitch});
    return button;
}

void MainMenuScreen::initialize()
{
    afterSlideIn(&MainMenuScreen::onSlideInComplete);
    backdrop = add<Backdrop>();

    foods_btn = addEntry<MainMenuButton>("foods", "NAMIRNICE", Request::SHOW_FOODS, 0);
    recipes_btn = addEntry<MainMenuButton>("recipes", "RECEPTI", Request::SHOW_RECIPES, 140);
    chart_btn = addEntry<MainMenuButton>("chart", "KALENDAR", Request::SHOW_CALENDAR, 140);
    posts_btn = addEntry<MainMenuButton>("tips", "NOVOSTI", Request::SHOW_POST_LIST, 140);
    about_btn = addEntry<MainMenuButtonSmall>("about", "O APLIKACIJI", Request::SHOW_ABOUT, 200);
    settings_btn = addEntry<MainMenuButtonSmall>("settings", "POSTAVKE", Request::SHOW_SETTINGS, 120);

    // Forgets where a list was left, so that the next one opened from here starts at the top. The
    // list of posts scrolls to this value.
    StateMachine::list_scroll_position = 0;
}

void MainMenuScreen::draw()
{
    const bool compact = Backdrop::isCompact();
    const double size = compact ? Backdrop::COMPACT_SCALE : 1;

    // Starts below the logo, and each entry then adds its own pitch to the sum. At full size the
    // six entries stand 0, 140, 280, 420, 620 and 740 units below that start. The compact scale
    // shrinks the pitches and the buttons alike, so the proportions hold.
    double y = backdrop->logo->y() + int(backdrop->logo->height() + scaled(size * (compact ? 15 : 60)));
    for (const Entry& entry : entries) {
        y += scaled(size * entry.pitch);
        entry.button->setScale(size);
        entry.button->setPosition(px(size * kStartX), y);
    }
}

void MainMenuScreen::onSlideInComplete()
{
    StateMachine::setTransitionEffects(SlideSettings::USUAL_TIME, SlideSettings::DIRECTION_LEFT, false);
    addMeasureButton();

    // The six entries start at 0.1 to 0.6 seconds. The last one is done at 0.9, which is when the
    // measure button begins to fade in, and the catalogue follows at about 1.2.
    double delay = 0;
    for (const Entry& entry : entries) {
        delay += 0.1;
        Tweener::addTween(entry.button,
                          {.x = px(kRestX), .alpha = 1, .time = kSeconds, .delay = delay, .easing = kEasing});
    }
    // The catalogue is read only once nothing moves any more, so that it cannot make the fades stutter.
    Tweener::addTween(
        measure_button,
        {.alpha = 1, .time = kSeconds, .delay = 0.9, .easing = kEasing, .onComplete = loadCatalogueOnce});

    if (StateMachine::showing_ads && StateMachine::main_menu_counter > 1)
        AdvertsManager::showAdvert();
}

void MainMenuScreen::addMeasureButton()
{
    measure_button = add<MeasureButton>(mainMenuSprite("mjere-button-graphic"), translated("MJERE"));
    measure_button->setPosition(px(85), px(isIos() ? 800 : 770));
    measure_button->setAlpha(0);
    measure_button->addEventListener(Event::SELECT, this, &MainMenuScreen::goToMeasurementsScreen);
}

void MainMenuScreen::onBtnSelected(Event& event)
{
    // The cast holds because `addEntry` is the one place that attaches this handler, and it does
    // so to menu entries. The entry is remembered for `goToScreen`, which runs when the slide is
    // over.
    selected_btn = static_cast<MenuEntry*>(event.target);
    Tweener::addTween(
        selected_btn,
        {.x = px(kTappedX), .time = kSeconds, .easing = kEasing, .onComplete = [this] { goToScreen(); }});
}

void MainMenuScreen::goToScreen()
{
    // While adverts are on, the menu does not let go before one is on show. A tap that comes too
    // early is dropped, not kept for later.
    const bool awaitsBanner = StateMachine::showing_ads && !StateMachine::ad_is_shown;
    if (!DataManager::local_data_loaded || awaitsBanner)
        return;
    cleanUpBeforeNewScreen();
    // Found by the address of the button. Should none match, the foods are opened.
    const auto entry = std::ranges::find(entries, selected_btn, &Entry::button);
    dispatchEventWith(entry == entries.end() ? Request::SHOW_FOODS : entry->request);
}

void MainMenuScreen::goToMeasurementsScreen()
{
    dispatchEventWith(Request::SHOW_MEASUREMENTS);
}

void MainMenuScreen::cleanUpBeforeNewScreen()
{
    if (StateMachine::ad_is_shown)
        AdvertsManager::hideAdvert();
    // There is no strip until `loadSponsorData` has been called.
    if (sponsor)
        sponsor->ignoreTaps();
}
