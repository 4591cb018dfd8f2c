#pragma once

#include "platform/events/Event.h"

/// Says which way the content is being scrolled, so that the footer can get out of the way.
class ExtendedScrollingEvent : public Event {
public:
    static inline const QString SCROLL_START = QStringLiteral("SCROLL_START");
    /// The content moves up, toward its end.
    static inline const QString UP = QStringLiteral("UP");
    static inline const QString DOWN = QStringLiteral("DOWN");

    ExtendedScrollingEvent(QString type, QString direction, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
        , direction(std::move(direction))
    {
    }

    QString direction;
};
