#pragma once

#include "platform/events/Event.h"

/// What travels on the hub of `AppRatingManager`.
class AppRatingEvent : public Event {
public:
    using Event::Event;
};
