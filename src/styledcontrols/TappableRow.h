#pragma once

#include "events/TouchableButtonEvent.h"
#include "platform/display/TouchEvent.h"
#include "platform/kit/ItemRenderer.h"
#include "ui/Theme.h"

#include <QLineF>

/// A list row that selects itself when a touch ends close to where it began on the row.
template <typename Data>
class TappableRow : public ItemRenderer<Data> {
protected:
    /// With `reportsLostTap`, each move beyond the tolerance sends `BTN_LOST`.
    explicit TappableRow(double tolerance, bool reportsLostTap = false)
        : tolerance(tolerance)
        , reportsLostTap(reportsLostTap)
    {
        this->addEventListener(TouchEvent::TOUCH, this, &TappableRow::onTouched);
    }

private:
    void onTouched(TouchEvent& event)
    {
        const Touch& touch = event.touch;
        const QPointF here = this->globalToLocal(touch.position);
        if (touch.phase == TouchPhase::Began)
            touchStart = here;

        const bool isNear = QLineF(touchStart, here).length() < tolerance;
        if (touch.phase == TouchPhase::Ended && isNear && !touch.cancelled)
            this->select();
        else if (touch.phase == TouchPhase::Moved && !isNear && reportsLostTap)
            this->dispatchEvent(TouchableButtonEvent(TouchableButtonEvent::BTN_LOST, true));
    }

    const double tolerance;
    const bool reportsLostTap;
    QPointF touchStart;
};
