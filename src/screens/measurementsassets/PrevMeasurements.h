#pragma once

#include "core/UserRecords.h"
#include "platform/device/Timer.h"
#include "platform/display/Sprite.h"

class TouchEvent;

/// The history under the chart: the records of one type, newest first. A row's button deletes it at once
/// and for good, so neither a scroll nor the second half of a double tap counts as a tap on it.
class PrevMeasurements : public Sprite {
public:
    PrevMeasurements();

    /// Replaces all the rows.
    void updateList(const Measurements& measurements, const QString& type = MeasurementObject::WEIGHT);

private:
    void onDeleteTouch(TouchEvent& event);
    void onDeleteTap(const MeasurementObject& record);

    Sprite* rows;
    bool touchHasScrolled = false;
    Timer doubleTap;
};
