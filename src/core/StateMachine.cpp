/*
 * Keeps the application-wide state in static fields and ties it to the local store, so that what
 * the user chose survives a restart. `init` opens the store, restores a completed setup or begins
 * a fresh count, and only then subscribes to activation and starts the services. From there two
 * hooks drive the logic: a return to the foreground renews the date and the activation count, and
 * a screen change steers the footer, the rating request and the interstitials. Whatever touches
 * the store goes through `run()`, so it must come between `init` and `shutDown`.
 */
#include "core/StateMachine.h"

#include "core/AdvertsManager.h"
#include "core/AppRatingManager.h"
#include "core/BabyUtilities.h"
#include "core/DataManager.h"
#include "core/LanguageDictionary.h"
#include "platform/device/Clock.h"
#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

namespace {

constexpr double kDesignWidth = 1080;
constexpr int kActivationsUntilAskedAgain = 8;
// Both sets run in the order of `color_01` to `color_05`, and `setColors` assigns them to exactly
// five fields, so a sixth entry would not compile there.
constexpr std::array<unsigned, 5> kFemaleColors = {0x5E1239, 0x831C51, 0xAF5F88, 0xBE7E9E, 0xFBF7F9};
constexpr std::array<unsigned, 5> kMaleColors = {0x0F4752, 0x196575, 0x558F9C, 0x69A2AD, 0xE3EEF0};

// What lives from `init` to `shutDown`. It also owns the subscriptions.
struct Run : QObject {
    LocalStore main{"orvena_0001"};
    UserRecords records;
};

// Null before `init` and after `shutDown`.
std::unique_ptr<Run> currentRun;

// `qFatal` ends the program, so callers get a live object and need no check of their own.
Run& run()
{
    if (!currentRun)
        qFatal("StateMachine is used before its init");
    return *currentRun;
}

// The flush also carries what earlier `setValue` calls left waiting. Methods that change several
// values set the first ones directly and pass just the last one through here.
void store(const QString& key, const QJsonValue& value)
{
    run().main.setValue(key, value);
    run().main.flush();
}

// A stored value counts only when it is of the field's type and neither 0 nor empty.
void restore(const QString& key, int& field)
{
    // `toInt` gives 0 for a missing key, a text or a fraction, so the field then keeps its start
    // value. Without a stored `interstitial_counter_trigger`, for instance, the trigger stays 7.
    if (const int stored = run().main.value(key).toInt())
        field = stored;
}

void restore(const QString& key, QString& field)
{
    if (const QString stored = run().main.value(key).toString(); !stored.isEmpty())
        field = stored;
}

// Whole calendar months from `from` to `to`, as people count a baby's age. A month's step on a day that the
// month lacks falls on its last day, so one born on 31 January is a month old on the last day of February.
// Cut toward zero when `to` comes first, as the count has always been.
int wholeMonthsFrom(QDate from, QDate to)
{
    // An unset birthday counts as 0 months, since an invalid date has no year or month to reckon
    // with.
    if (!from.isValid() || !to.isValid())
        return 0;
    // The swapped call cannot swap again. From 15 March back to 10 January it counts 2 whole
    // months the other way round and gives -2.
    if (to < from)
        return -wholeMonthsFrom(to, from);
    // The difference of the month numbers is one too many until the day of birth is reached. From
    // 31 January to 28 February of a common year it is 1, and as 28 is not below min(31, 28) it
    // stays 1. On 27 February it drops to 0.
    const int months = (to.year() - from.year()) * 12 + to.month() - from.month();
    return to.day() < std::min(from.day(), to.daysInMonth()) ? months - 1 : months;
}

// A count from a damaged store may already stand at the limit.
int raised(int count, int step = 1)
{
    // Lowering the count before adding keeps the sum from overflowing: INT_MAX with a step of 1
    // becomes INT_MAX - 1 + 1. `step` must not be negative, or the subtraction itself would
    // overflow.
    return std::min(count, INT_MAX - step) + step;
}

bool isUnitSystem(const QString& units)
{
    return units == StateMachine::UNITS_METRIC || units == StateMachine::UNITS_AMERICAN;
}

// Without a packaged language the main menu would lead nowhere, and without a birthday the age advice would
// be wrong. The wizard asks for both again.
bool holdsCompletedSetup(const LocalStore& main)
{
    // One failed test sends `init` down the path of a first start, where name, birthday, language
    // and counters keep their start values even if the store holds some of them.
    return main.value("setup_completed").toBool()
        && StateMachine::LANGUAGES.contains(main.value("app_language").toString())
        && main.date("baby_birthday").isValid() && !main.value("baby_name").toString().isEmpty()
        && !main.value("baby_gender").toString().isEmpty();
}

void hideFooter()
{
    if (StateMachine::footer)
        StateMachine::footer->hideMe();
}

// Clears the whole row first, so the tab lit for the previous screen does not stay lit beside the
// new one.
void lightTab(int tab)
{
    if (!StateMachine::footer)
        return;
    StateMachine::footer->deactivateAllButtons();
    StateMachine::footer->activateButton(tab);
}

} // namespace

// The female set matches the start value of `baby_gender`, so colours and gender agree before
// anything is restored.
unsigned StateMachine::color_01 = kFemaleColors[0];
unsigned StateMachine::color_02 = kFemaleColors[1];
unsigned StateMachine::color_03 = kFemaleColors[2];
unsigned StateMachine::color_04 = kFemaleColors[3];
unsigned StateMachine::color_05 = kFemaleColors[4];

namespace {

// A tuple of references, not of values: copying from it takes a snapshot, and assigning to it
// writes into the fields themselves.
auto allFields()
{
    using S = StateMachine;
    return std::tie(S::screen_width, S::screen_height, S::screen_scale, S::device_os, S::eula_accepted,
                    S::setup_completed, S::app_language, S::unit_system, S::baby_birthday, S::baby_name,
                    S::baby_gender, S::baby_months, S::current_date, S::color_01, S::color_02, S::color_03,
                    S::color_04, S::color_05, S::footer, S::transition, S::active_screen_ID,
                    S::some_popup_open, S::selected_food_id, S::selected_food_name, S::selected_recipe_id,
                    S::selected_recipe_name, S::active_filter, S::active_search_term, S::list_scroll_position,
                    S::post_url, S::post_list_loaded_timestamp, S::calendar_columns_in_grid,
                    S::activation_number, S::rate_number, S::rating_state, S::main_menu_counter,
                    S::interstitial_counter, S::interstitial_counter_trigger, S::showing_ads, S::ad_is_shown,
                    S::sponsor_data, S::email, S::temp_email);
}

// Copied as the program loads, so that each start value is written only where its field is declared.
const auto kStartValues =
    std::apply([](const auto&... fields) { return std::tuple(fields...); }, allFields());

} // namespace

// The order matters: the date and the store must stand before `restoreCompletedSetup`, which works
// out the age from the one and reads the other.
void StateMachine::init()
{
    determineOS();
    current_date = Clock::now();
    currentRun = std::make_unique<Run>();
    LocalStore& main = run().main;

    // Restored apart from the setup, so terms once accepted stay accepted when the wizard has to
    // run again.
    eula_accepted = main.value("eula_accepted").toBool();
    setup_completed = holdsCompletedSetup(main);
    if (setup_completed) {
        restoreCompletedSetup();
    } else {
        // Overwrites any older count, so until the setup is completed each start begins at 1
        // again.
        activation_number = 1;
        main.setValue("activation_number", activation_number);
    }
    // A missing or damaged entry leaves `sponsor_data` without a value rather than with a sponsor
    // whose addresses are empty.
    if (const QJsonValue sponsor = main.value("sponsor_data"); sponsor.isObject())
        sponsor_data = SponsorData::fromJson(sponsor.toObject());
    // An unknown word in the store leaves the start value, `UNITS_METRIC`.
    if (const QString units = main.value("unit_system").toString(); isUnitSystem(units)) {
        unit_system = units;
        trace("CHOSEN UNITS SYSTEM IS: ", unit_system);
    }
    run().records.traceMeasurements();
    main.flush();

    // Subscribed with the `Run` as its owner, and only once the store is open, because
    // `onActivate` reads and writes the activation count.
    Device::events().addEventListener(Device::ACTIVATE, &run(), [] { onActivate(); });
    LanguageDictionary::initDictionaries();
    AppRatingManager::init();
    AdvertsManager::init();
}

// Each derived value follows its source: the dictionary comes after `app_language`, the colours
// after `baby_gender`, the months after `baby_birthday`.
void StateMachine::restoreCompletedSetup()
{
    restore("app_language", app_language);
    LanguageDictionary::setDictionary();
    baby_birthday = run().main.date("baby_birthday");
    restore("baby_name", baby_name);
    restore("baby_gender", baby_gender);
    restore("email", email);
    restore("interstitial_counter", interstitial_counter);
    restore("interstitial_counter_trigger", interstitial_counter_trigger);
    restore("rate_number", rate_number);
    restore("rating_state", rating_state);
    // `completeSetup` does not touch this flag, so the run in which the wizard is finished goes on
    // as it began and the change comes with the next start.
    showing_ads = false;
    increaseActivationNumber();
    setColors();
    calculateBabyMonths();
}

// The services stop while `run()` still answers; once `currentRun` is reset, a call that needs the
// store would end the program.
void StateMachine::shutDown()
{
    AdvertsManager::shutDown();
    AppRatingManager::shutDown();
    DataManager::shutDown();
    LanguageDictionary::shutDown();
    currentRun.reset();
    // Writes the start values through the references. `footer` and `transition` become null
    // without being deleted, since the shell owns them.
    allFields() = kStartValues;
}

void StateMachine::determineOS()
{
    const QString system = Device::systemDescription();
    // The match is case-sensitive and tries iOS first. A description with neither word, such as
    // one of a desktop system, gives `DESKTOP_IOS`.
    device_os = system.contains("iOS") ? OS_IOS : system.contains("Android") ? OS_ANDROID : DESKTOP_IOS;
    trace("--> OS = ", device_os);
}

void StateMachine::setScreenScale(double width, double height)
{
    screen_width = width;
    screen_height = height;
    // Only the width counts: 540 gives 0.5 and 1620 gives 1.5, whatever the height.
    screen_scale = width / kDesignWidth;
    trace("Screen Scale: ", BabyUtilities::numberText(screen_scale));
}

// Needs `init` first, because the subscription belongs to the `Run`. The handler keeps the bare
// `navigator` pointer, so the navigator must live as long as the subscription can fire.
void StateMachine::initScreenTransitions(Navigation* navigator)
{
    transition = navigator->createSlideTransition();
    transition->type = SlideSettings::TYPE_PUSH;
    setTransitionEffects(SlideSettings::USUAL_TIME, SlideSettings::DIRECTION_LEFT, false);
    navigator->addChangeListener(&run(), [navigator] { onScreenChanged(navigator->activeScreenID()); });
}

void StateMachine::setTransitionEffects(double time, const QString& direction, bool oldScreenMatters)
{
    // Without a slide, before `initScreenTransitions` or after `shutDown`, the request is dropped.
    if (!transition)
        return;
    transition->time = time;
    transition->old_screen_transition_matters = oldScreenMatters;
    transition->direction = direction;
}

void StateMachine::acceptEula()
{
    eula_accepted = true;
    store("eula_accepted", true);
}

void StateMachine::selectLanguage(const QString& language)
{
    app_language = language;
    LanguageDictionary::setDictionary();
    store("app_language", app_language);
}

void StateMachine::setUnitSystem(const QString& units)
{
    if (!isUnitSystem(units))
        return trace("Invalid unit system requested!");
    unit_system = units;
    store("unit_system", unit_system);
    trace("Unit system changed to: ", unit_system);
}

// Birthday and name are only set; the flush after the gender writes all three together. The footer
// is rebuilt last, when age and colours already fit the new data.
void StateMachine::updateBabyInfo(QDate birthday, const QString& name, const QString& gender)
{
    baby_birthday = birthday;
    baby_name = name;
    baby_gender = gender;
    run().main.setDate("baby_birthday", baby_birthday);
    run().main.setValue("baby_name", baby_name);
    store("baby_gender", baby_gender);
    calculateBabyMonths();
    setColors();
    if (footer)
        footer->init();
}

void StateMachine::completeSetup()
{
    setup_completed = true;
    store("setup_completed", true);
}

void StateMachine::setRatingState(const QString& state)
{
    rating_state = state;
    if (state == RATING_LATER) {
        // Asked again 8 activations on: "later" at activation 7 moves `rate_number` to 15. The
        // other answers leave the number alone, as the state itself stops the request.
        rate_number = raised(activation_number, kActivationsUntilAskedAgain);
        run().main.setValue("rate_number", rate_number);
    }
    store("rating_state", rating_state);
}

void StateMachine::increaseActivationNumber()
{
    // Counts on from the stored number, not from the field. A missing entry reads as 0 and gives
    // 1.
    activation_number = raised(run().main.value("activation_number").toInt());
    store("activation_number", activation_number);
    trace("Activation number: ", activation_number);
}

void StateMachine::resetInterstitialCounter()
{
    interstitial_counter = 0;
    store("interstitial_counter", interstitial_counter);
}

void StateMachine::setSponsorData(const SponsorData& description)
{
    sponsor_data = description;
    store("sponsor_data", description.toJson());
}

void StateMachine::flushSO()
{
    run().main.flush();
}

void StateMachine::updateEmail(const QString& address)
{
    if (!BabyUtilities::isValidEmail(address))
        return trace("email is not valid");
    // Held here until `updateEmailinSO` makes it the stored address; `email` is still the old one
    // while the upload runs.
    temp_email = address;
    DataManager::uploadUserInfo(baby_name, baby_gender, baby_birthday, address);
}

void StateMachine::removeEmail(const QString& address)
{
    // The address may be `temp_email` itself, so that is cleared last.
    DataManager::removeUserInfo(baby_name, baby_gender, baby_birthday, address);
    // With this empty, `updateEmailinSO` stores an empty address, which `restore` passes over at
    // the next start, so `email` stays empty.
    temp_email.clear();
}

void StateMachine::updateEmailinSO()
{
    email = temp_email;
    store("email", email);
}

// Built from the store at each call, as are the reviews and measurements below. The caller gets a
// snapshot that later edits do not change.
Favorites StateMachine::getFavorites()
{
    return run().records.favorites();
}

Reviews StateMachine::getReviews()
{
    return run().records.reviews();
}

Measurements StateMachine::getMeasurements()
{
    return run().records.measurements();
}

void StateMachine::updateFavoriteStatus(bool isFavorite, int id, const QString& kind)
{
    run().records.setFavorite(isFavorite, id, kind);
}

bool StateMachine::updateReviewStatus(const ReviewObject& review, const QString& kind)
{
    review.traceParameters();
    return run().records.saveReview(review, kind);
}

bool StateMachine::saveNewMeasurement(const std::optional<MeasurementObject>& measurement)
{
    return !measurement || run().records.addMeasurement(*measurement);
}

void StateMachine::deleteMeasurement(const MeasurementObject& measurement)
{
    run().records.removeMeasurement(measurement);
}

void StateMachine::calculateBabyMonths()
{
    baby_months = wholeMonthsFrom(baby_birthday, current_date.date());
}

// Any gender other than `GENDER_FEMALE` gets the male set. `tuple_cat` turns the array into a
// tuple, which `tie` can take.
void StateMachine::setColors()
{
    const bool female = baby_gender == GENDER_FEMALE;
    std::tie(color_01, color_02, color_03, color_04, color_05) =
        std::tuple_cat(female ? kFemaleColors : kMaleColors);
    trace(female ? "set female colors" : "set male colors");
}

void StateMachine::onScreenChanged(const QString& screen)
{
    active_screen_ID = screen;
    const bool foods = screen == ScreenId::FOOD_LIST || screen == ScreenId::FOOD_DETAILS;
    const bool recipes = screen == ScreenId::RECIPE_LIST || screen == ScreenId::RECIPE_DETAILS;

    if (screen == ScreenId::SPLASH || screen == ScreenId::SETUP_SCREEN || screen == ScreenId::ABOUT_APP) {
        hideFooter();
    } else if (screen == ScreenId::MAIN_MENU) {
        ++main_menu_counter;
        hideFooter();
        // With no answer stored and `rate_number` at 7, the main menu first asks at activation 7.
        if (rating_state != RATING_DECLINED && rating_state != RATING_RATED
            && activation_number >= rate_number)
            AppRatingManager::askToRateApp();
    } else if (foods || recipes) {
        lightTab(foods ? Footer::TAB_FOODS : Footer::TAB_RECIPES);
        calendar_columns_in_grid = true;
        // Only the details screens count toward an interstitial; the lists do not.
        if (screen == ScreenId::FOOD_DETAILS || screen == ScreenId::RECIPE_DETAILS)
            updateInterstitialCounter();
    } else if (screen == ScreenId::CALENDAR) {
        active_filter = Filter::EVERYTHING;
        lightTab(Footer::TAB_CALENDAR);
    }

    trace("interstitial_counter: ", interstitial_counter);
    // Tested after any screen change, not just after a details screen. With a trigger of 7 the
    // seventh details screen meets it, and later screens meet it too until
    // `resetInterstitialCounter` sets the count to 0.
    if (showing_ads && interstitial_counter >= interstitial_counter_trigger)
        AdvertsManager::loadInterstitial();
}

void StateMachine::updateInterstitialCounter()
{
    interstitial_counter = raised(interstitial_counter);
    store("interstitial_counter", interstitial_counter);
}

void StateMachine::onActivate()
{
    current_date = Clock::now();
    trace(current_date.toString());
    increaseActivationNumber();
}
