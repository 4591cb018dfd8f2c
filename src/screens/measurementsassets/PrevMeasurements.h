#pragma once

#include "core/UserRecords.h"
#include "platform/display/Sprite.h"

/// The history under the chart: the records of one type, newest first. A row's button deletes it at once.
class PrevMeasurements : public Sprite {
public:
    PrevMeasurements();

    /// Replaces all the rows.
    void updateList(const Measurements& measurements, const QString& type = MeasurementObject::WEIGHT);

private:
    Sprite* rows;
};
