#pragma once

#include "platform/device/AdvertEvent.h"
#include "platform/events/EventDispatcher.h"

/// The device's advertising service. It answers with `AdvertEvent`s, and may throw a `std::exception`
/// while it is being set up.
///
/// This class itself is the service of a device that has none; a real one overrides every operation.
class AdvertsService : public EventDispatcher {
public:
    enum class Network { IAd, AdMob, DoubleClick };

    using EventDispatcher::EventDispatcher;

    virtual bool isSupported() const { return false; }
    virtual bool isNetworkSupported(Network) const { return false; }
    virtual QString version() const { return {}; }
    /// The identifier by which the device is known to this application's vendor.
    virtual QString vendorDeviceId() const { return {}; }
    virtual void initialise(Network, const QString& /*unitOrAccount*/) { }

    virtual void showBanner(Qt::Alignment) { }
    virtual void hideBanner() { }
    virtual void refreshBanner() { }

    virtual bool isInterstitialSupported() const { return false; }
    virtual void loadInterstitial(const QString& /*unit*/) { }
    virtual bool isInterstitialReady() const { return false; }
    virtual void showInterstitial() { }
};
