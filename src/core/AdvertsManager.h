#pragma once

#include "core/EventHub.h"
#include "platform/device/AdvertEvent.h"

/// Shows adverts through the device's service. Whether adverts are on is for its callers to test.
class AdvertsManager : public EventHub<AdvertEvent> {
public:
    /// Chooses a network and initialises it.
    static void init();

    /// The banner; these three act only once a network is initialised.
    static void showAdvert();
    static void hideAdvert();
    static void refresh();

    /// Asks for a full-screen advert, which is shown as soon as it has loaded.
    static void loadInterstitial();
    /// Shows one that is ready, and starts the count of visits again.
    static void showInterstitial();

    static inline bool service_is_activated = false;

private:
    friend class StateMachine;

    static void subscribe();
    static void initialiseNetwork();
    static void shutDown();
};
