#pragma once

#include "core/EventHub.h"
#include "events/AppRatingEvent.h"

/// Asks the user to rate the application, and hands the answer to `StateMachine`, which decides when to ask.
class AppRatingManager : public EventHub<AppRatingEvent> {
public:
    /// Sets the device's dialog up, in the language of this moment.
    static void init();
    static void askToRateApp();
    static void addSignificantEvent();

private:
    friend class StateMachine;

    static void shutDown();
};
