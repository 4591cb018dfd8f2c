#pragma once

#include "platform/events/Event.h"

/// The phases of a touch on a `TouchableButton`.
class TouchableButtonEvent : public Event {
public:
    static inline const QString BTN_DOWN = QStringLiteral("BTN_DOWN");
    /// The touch has ended, wherever the finger is.
    static inline const QString BTN_UP = QStringLiteral("BTN_UP");
    /// Sent on every move that is too far from the start for a tap.
    static inline const QString BTN_LOST = QStringLiteral("BTN_LOST");

    using Event::Event;
};
