#pragma once

#include "platform/display/DisplayObject.h"

enum class TouchPhase { Began, Moved, Ended };

/// One finger, from the moment it comes down until it is lifted. Positions are on the stage.
struct Touch {
    /// Whether the finger has just been lifted over that object, without having dragged anything.
    bool isReleasedOn(const DisplayObject& object) const
    {
        return phase == TouchPhase::Ended && !cancelled && !claimedBy
            && object.stageBounds().contains(position);
    }

    TouchPhase phase = TouchPhase::Began;
    QPointF position;
    QPointF start;
    /// The object on which the touch began.
    QPointer<DisplayObject> target;
    /// The control that has taken this touch for a drag; the other controls then leave it alone.
    QPointer<DisplayObject> claimedBy;
    /// Set when the system took the touch away: it ends, but nobody lifted a finger.
    bool cancelled = false;
};

/// Every phase of a touch reaches the object on which it began, and then that object's parents, also
/// after the finger has left them.
class TouchEvent : public Event {
public:
    static inline const QString TOUCH = QStringLiteral("touch");

    explicit TouchEvent(Touch& touch)
        : Event(TOUCH)
        , touch(touch)
    {
    }

    Touch& touch;
};
