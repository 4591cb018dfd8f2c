/*
 * Sets up the device's rating dialog and turns its events into rating states for `StateMachine`.
 * `init` subscribes and fills in the texts and store ids; the user's answer comes back later
 * through the subscribed events, not as a result of `askToRateApp`.
 */
#include "core/AppRatingManager.h"

#include "Settings.h"
#include "core/LanguageDictionary.h"
#include "core/StateMachine.h"
#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"

namespace {

// Owns the subscriptions to the device's dialog.
std::unique_ptr<QObject> subscriber;

// Pairs each dialog event with the rating state it leads to. An empty state means that the event
// is only logged, as when the dialog appears. Cancelling the dialog counts as choosing later.
void subscribe(RatingService& dialog)
{
    subscriber = std::make_unique<QObject>();
    const std::pair<QString, QString> answers[] = {
        {RatingService::DIALOG_DISPLAYED, {}},
        {RatingService::DIALOG_CANCELLED, StateMachine::RATING_LATER},
        {RatingService::SELECTED_RATE, StateMachine::RATING_RATED},
        {RatingService::SELECTED_LATER, StateMachine::RATING_LATER},
        {RatingService::SELECTED_DECLINE, StateMachine::RATING_DECLINED},
    };
    for (const auto& [type, answer] : answers) {
        // The handler keeps its own copy of the state, because the `answers` table is gone when
        // the event arrives.
        dialog.addEventListener(type, subscriber.get(), [state = answer](const Event& notice) {
            trace(notice.type);
            if (!state.isEmpty())
                StateMachine::setRatingState(state);
        });
    }
}

} // namespace

void AppRatingManager::init()
{
    RatingService& dialog = Device::ratingDialog();
    // A standard exception stops the set-up at the failing step: settings made before it stay, the
    // later ones are skipped, and the program goes on.
    try {
        trace("Rating supported: ", dialog.isSupported());
        trace("Rating version: ", dialog.version());
        trace("Rating state: ", dialog.state());
        dialog.auto_prompt = false;
        subscribe(dialog);
        dialog.significant_events_until_prompt = 2;
        dialog.title = LanguageDictionary::getTranslation("Ocijeni Orvena");
        dialog.message = LanguageDictionary::getTranslation("Ako vam se sviđa ova aplikacija");
        dialog.rate_label = LanguageDictionary::getTranslation("Ocijeni aplikaciju!");
        dialog.decline_label = LanguageDictionary::getTranslation("Ne, hvala.");
        dialog.later_label = LanguageDictionary::getTranslation("Možda kasnije.");
        dialog.android_store_id = Settings::android_store_id;
        dialog.ios_store_id = Settings::ios_store_id;
        // Comes last, when the subscriptions, texts and store ids are in place.
        dialog.applicationLaunched();
    } catch (const std::exception& error) {
        trace("ERROR::", error.what());
    }
}

void AppRatingManager::askToRateApp()
{
    if (!Device::ratingDialog().isSupported())
        return trace("-------> rating not supported!");
    trace("-------> askToRateApp");
    Device::ratingDialog().showDialog();
}

void AppRatingManager::addSignificantEvent()
{
    Device::ratingDialog().addSignificantEvent();
}

void AppRatingManager::shutDown()
{
    subscriber.reset();
    disp.reset();
}
