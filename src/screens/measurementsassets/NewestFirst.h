#pragma once

#include "core/UserRecords.h"

#include <algorithm>

/// The records of one type, from the latest date back. Within a day, the one saved last comes first.
inline QList<MeasurementObject> newestFirst(const Measurements& measurements, const QString& type)
{
    auto records = type == MeasurementObject::WEIGHT ? measurements.weights : measurements.heights;
    std::ranges::reverse(records);
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& one, const auto& other) { return one.timestamp > other.timestamp; });
    return records;
}
