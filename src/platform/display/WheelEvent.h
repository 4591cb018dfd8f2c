#pragma once

#include "platform/events/Event.h"

#include <QPointF>

/// A turn of the mouse wheel, bubbling up from the object under the pointer.
class WheelEvent : public Event {
public:
    static inline const QString WHEEL = QStringLiteral("wheel");

    explicit WheelEvent(QPointF notches)
        : Event(WHEEL, true)
        , notches(notches)
    {
    }

    /// Positive toward the end of the content. A scroller clears the axis that it has used.
    QPointF notches;
};
