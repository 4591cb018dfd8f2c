#pragma once

#include "platform/events/Event.h"

/// A loader's `Event::IO_ERROR`.
class IOErrorEvent : public Event {
public:
    explicit IOErrorEvent(QString text = {})
        : Event(IO_ERROR)
        , text(std::move(text))
    {
    }

    /// The address and the reason, for the debug console.
    QString text;
};
