/*
 * Drives the device's advert service. Start-up logs what the service supports, subscribes to its
 * events and picks one banner network, after which the banner calls pass through to the device.
 * Two flags steer this: `service_is_activated`, set once a network is initialised, gates the
 * banner calls, and `StateMachine::ad_is_shown` records that a banner request got its answer.
 * Interstitials take a path of their own, from the load request through the loaded event to the
 * display. `init` has to run before a banner can show, and `shutDown` drops the subscriptions and
 * closes the gate again.
 */
#include "core/AdvertsManager.h"

#include "Settings.h"
#include "core/StateMachine.h"
#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"

namespace {

using Network = AdvertsService::Network;

// Owns the subscriptions to the device's service.
std::unique_ptr<QObject> subscriber;

template <typename... Pieces>
void message(const Pieces&... pieces)
{
    trace("ADS: ", pieces...);
}

template <typename Value>
void report(const QString& label, const Value& value)
{
    message(label.leftJustified(25), value);
}

// Android takes the first unit; every other value of `device_os`, the desktop one too, takes the
// second and is logged as iOS.
QString unitOfThisSystem(const char* name, const QString& androidUnit, const QString& otherUnit)
{
    const bool android = StateMachine::device_os == StateMachine::OS_ANDROID;
    const QString& unit = android ? androidUnit : otherUnit;
    message(name, android ? "_Android: " : "_iOS: ", unit);
    return unit;
}

} // namespace

void AdvertsManager::init()
{
    const AdvertsService& service = Device::adverts();
    // A standard exception from the service ends the set-up with a log line. The activation flag
    // is set last, so after a failed first start the banner calls do nothing.
    try {
        report("Adverts Supported:", service.isSupported());
        report("Adverts Version:", service.version());
        report("IAD Supported:", service.isNetworkSupported(Network::IAd));
        report("ADMOB Supported:", service.isNetworkSupported(Network::AdMob));
        report("DOUBLECLICK Supported:", service.isNetworkSupported(Network::DoubleClick));
        if (!service.isSupported())
            return message("Adverts not supported...");

        message("device ID -> ", service.vendorDeviceId());
        // The handlers are in place before the network starts, so an event raised during its
        // initialisation is not missed.
        subscribe();
        initialiseNetwork();
    } catch (const std::exception& error) {
        message(error.what());
    }
}

void AdvertsManager::subscribe()
{
    // A repeated `init` destroys the former owner here, and its subscriptions with it, so one
    // event does not run two sets of handlers.
    subscriber = std::make_unique<QObject>();
    const auto on = [](const QString& type, auto handler) {
        Device::adverts().addEventListener(type, subscriber.get(), handler);
    };

    on(AdvertEvent::RECEIVED_AD, [] {
        message("adverts_receivedAdHandler");
        StateMachine::ad_is_shown = true;
    });
    // An error is an answer too: the main menu must not wait for a banner that will never come.
    on(AdvertEvent::AD_ERROR, [](const AdvertEvent& notice) {
        message("adverts_errorHandler:: ", notice.message);
        StateMachine::ad_is_shown = true;
    });
    on(AdvertEvent::USER_DISMISSED, [] { message("adverts_userDismissedHandler"); });
    on(AdvertEvent::USER_LEAVE, [] { message("adverts_userLeaveHandler"); });
    on(AdvertEvent::USER_SHOW_AD, [] { message("adverts_userShowAdHandler"); });
    on(AdvertEvent::INTERSTITIAL_LOADED, [] {
        message("interstitial_loadedHandler");
        showInterstitial();
    });
    on(AdvertEvent::INTERSTITIAL_ERROR, [] { message("interstitial_errorHandler"); });
    on(AdvertEvent::INTERSTITIAL_DISMISSED, [] { message("interstitial_dismissedHandler"); });
}

void AdvertsManager::initialiseNetwork()
{
    AdvertsService& service = Device::adverts();
    // AdMob wins when both networks are supported, and iAd is the fallback. DoubleClick is logged
    // in `init` but not chosen here.
    if (service.isNetworkSupported(Network::AdMob)) {
        message("Initialising ADMOB");
        service.initialise(
            Network::AdMob,
            unitOfThisSystem("_adUnitId", Settings::banner_unit_android, Settings::banner_unit_ios));
    } else if (service.isNetworkSupported(Network::IAd)) {
        message("Initialising iAD");
        service.initialise(Network::IAd, Settings::iad_account_id);
    } else {
        return message("No Adverts platform supported");
    }
    service_is_activated = true;
}

void AdvertsManager::showAdvert()
{
    message("show");
    if (service_is_activated)
        Device::adverts().showBanner(Qt::AlignBottom | Qt::AlignHCenter);
}

void AdvertsManager::hideAdvert()
{
    message("hide");
    if (!service_is_activated)
        return;
    Device::adverts().hideBanner();
    StateMachine::ad_is_shown = false;
}

void AdvertsManager::refresh()
{
    message("refresh");
    if (service_is_activated)
        Device::adverts().refreshBanner();
}

void AdvertsManager::loadInterstitial()
{
    message("loadInterstitial");
    if (!Device::adverts().isInterstitialSupported())
        return;
    Device::adverts().loadInterstitial(unitOfThisSystem(
        "_adUnitIdInterstitial", Settings::interstitial_unit_android, Settings::interstitial_unit_ios));
}

void AdvertsManager::showInterstitial()
{
    message("showInterstitial");
    // With nothing ready the method leaves before the reset, so the counter keeps its value.
    if (!Device::adverts().isInterstitialReady())
        return;
    message("interstitial Show");
    Device::adverts().showInterstitial();
    StateMachine::resetInterstitialCounter();
}

void AdvertsManager::shutDown()
{
    // Ends the device subscriptions; the flag cleared below keeps the banner calls idle until the
    // next `init`.
    subscriber.reset();
    disp.reset();
    service_is_activated = false;
}
