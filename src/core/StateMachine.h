#pragma once

#include "core/Filter.h"
#include "core/Footer.h"
#include "core/Navigation.h"
#include "core/ScreenId.h"
#include "core/SlideSettings.h"
#include "core/SponsorData.h"
#include "core/UserRecords.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

/// The application-wide state and the user's settings. Every setter writes through to its store at once.
class StateMachine {
public:
    static inline const QString OS_IOS = QStringLiteral("iOS");
    static inline const QString OS_ANDROID = QStringLiteral("android");
    /// Any other system.
    static inline const QString DESKTOP_IOS = QStringLiteral("DESKTOP_IOS");
    static inline const QString GENDER_FEMALE = QStringLiteral("female");
    static inline const QString GENDER_MALE = QStringLiteral("male");
    static inline const QString LANG_HR = QStringLiteral("HRVATSKI");
    static inline const QString LANG_EN = QStringLiteral("ENGLISH");
    static inline const QString LANG_IT = QStringLiteral("ITALIANO");
    static inline const QString LANG_BO = QStringLiteral("BOSANSKI");
    /// In the order in which they are offered.
    static inline const QStringList LANGUAGES = {LANG_HR, LANG_EN, LANG_IT, LANG_BO};
    static inline const QString UNITS_METRIC = QStringLiteral("UNITS_METRIC");
    static inline const QString UNITS_AMERICAN = QStringLiteral("UNITS_AMERICAN");
    static inline const QString RATING_LATER = QStringLiteral("later");
    static inline const QString RATING_RATED = QStringLiteral("rated");
    static inline const QString RATING_DECLINED = QStringLiteral("declined");

    StateMachine() = delete;

    /// Starts the logic: opens the stores, restores what they hold, and starts the services.
    static void init();
    /// Closes the stores, drops every load and subscription, and returns all of the logic to how it was
    /// before `init`. What the host has told `Device`, `Clock` and `Settings` stays.
    static void shutDown();

    static void determineOS();
    static void setScreenScale(double width, double height);
    /// Makes the slide and subscribes the screen-change hook.
    static void initScreenTransitions(Navigation* navigator);
    static void setTransitionEffects(double time, const QString& direction, bool oldScreenMatters = true);

    static void acceptEula();
    static void selectLanguage(const QString& language);
    /// Refuses anything but the two unit constants.
    static void setUnitSystem(const QString& units);
    /// Also works out the age and the colours, and builds the footer's tabs again.
    static void updateBabyInfo(QDate birthday, const QString& name, const QString& gender);
    static void completeSetup();

    static void setRatingState(const QString& state);
    static void increaseActivationNumber();
    static void resetInterstitialCounter();
    static void setSponsorData(const SponsorData& description);
    static void flushSO();

    /// Each asks the back end; `email` changes only when that has answered with success.
    static void updateEmail(const QString& address);
    static void removeEmail(const QString& address);
    /// Stores `temp_email` as `email`.
    static void updateEmailinSO();

    static Favorites getFavorites();
    static Reviews getReviews();
    static Measurements getMeasurements();
    static void updateFavoriteStatus(bool isFavorite, int id, const QString& kind);
    /// Replaces the item's review where it stands, or appends the first one. False when it could not be
    /// written, and is not kept.
    static bool updateReviewStatus(const ReviewObject& review, const QString& kind);
    /// The same. Without a measurement there is nothing to write.
    static bool saveNewMeasurement(const std::optional<MeasurementObject>& measurement);
    /// Removes the first stored record with the same `UID`.
    static void deleteMeasurement(const MeasurementObject& measurement);

    // The device. A new field below also belongs in `allFields`, from which `shutDown` resets it.
    static inline double screen_width = 0;
    static inline double screen_height = 0;
    /// What a size designed for a screen 1080 wide is multiplied by.
    static inline double screen_scale = 1;
    static inline QString device_os;

    // The settings and the baby.
    static inline bool eula_accepted = false;
    static inline bool setup_completed = false;
    /// Empty until one is chosen; names the folder of the packaged texts.
    static inline QString app_language;
    static inline QString unit_system = UNITS_METRIC;
    static inline QDate baby_birthday;
    static inline QString baby_name;
    static inline QString baby_gender = GENDER_FEMALE;
    /// Whole calendar months from the birthday to the day of `current_date`, as of the start or the last
    /// `updateBabyInfo`. Every age rule reads this one count.
    static inline int baby_months = 0;
    /// The moment of the start or of the last return to the foreground.
    static inline QDateTime current_date;

    // The colour set of the baby's sex, as 0xRRGGBB.
    static unsigned color_01, color_02, color_03, color_04, color_05;

    // The shell, which owns these two.
    static inline Footer* footer = nullptr;
    static inline SlideSettings* transition = nullptr;
    /// While a new screen is being built, this still names the one being left.
    static inline QString active_screen_ID;
    static inline bool some_popup_open = false;

    // What screens hand to one another.
    static inline int selected_food_id = 0;
    static inline QString selected_food_name;
    static inline int selected_recipe_id = 0;
    static inline QString selected_recipe_name;
    static inline int active_filter = Filter::EVERYTHING;
    static inline QString active_search_term;
    static inline double list_scroll_position = 0;
    static inline QString post_url;
    static inline QDateTime post_list_loaded_timestamp;
    static inline bool calendar_columns_in_grid = true;

    // The rating request: it comes once `activation_number` has reached `rate_number`.
    static inline int activation_number = 0;
    static inline int rate_number = 7;
    static inline QString rating_state;

    // Adverts. They are on only in a run that began before setup was completed.
    static inline int main_menu_counter = 0;
    static inline int interstitial_counter = 0;
    static inline int interstitial_counter_trigger = 7;
    static inline bool showing_ads = true;
    /// False while a banner is awaited.
    static inline bool ad_is_shown = true;
    static inline std::optional<SponsorData> sponsor_data;

    static inline QString email;
    /// The address of the back-end call under way.
    static inline QString temp_email;

private:
    static void restoreCompletedSetup();
    static void calculateBabyMonths();
    static void setColors();
    static void onScreenChanged(const QString& screen);
    static void updateInterstitialCounter();
    static void onActivate();
};
