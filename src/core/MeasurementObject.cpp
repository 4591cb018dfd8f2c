/*
 * Holds one weight or height in metric and in American units and moves it to and from JSON. A
 * setter takes the value in one system and derives the other, so the fields of a kind change
 * together; kind, date and time are left to the caller. Reading back does not convert again: both
 * systems come out as stored, and a record is refused when its time or its metric value is
 * unusable.
 */
#include "core/MeasurementObject.h"

#include "core/BabyUtilities.h"
#include "platform/device/DebugConsole.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace {

// Each direction has its own factor; they are not each other's inverse.
constexpr double kPoundsPerKilogram = 2.20462;
constexpr double kOuncesPerKilogram = 35.274;
constexpr double kFeetPerCentimetre = 0.0328084;
constexpr double kCentimetresPerInch = 2.54;
constexpr int kOuncesPerPound = 16;
constexpr int kInchesPerFoot = 12;

constexpr double kLargestTimestamp = 8.64e15;

int toInt(double value)
{
    // Clamped first, because casting a double that does not fit an int is undefined.
    return int(std::clamp<double>(value, INT_MIN, INT_MAX));
}

bool isMeasure(double value)
{
    return std::isfinite(value) && value >= 0;
}

// Whole units and the rounded parts beyond them; parts that round up to a whole unit are carried.
std::pair<int, int> split(double units, int partsPerUnit)
{
    // The bound keeps the cast within int and leaves room for a carried unit.
    const double bounded = std::min<double>(units, INT_MAX - 1);
    const int whole = int(bounded);
    // For 0.9 kg, 1.984 lb come in: whole is 1 and the rest, 15.75 oz, rounds to 16. The return
    // then carries it, giving 2 lb 0 oz instead of 1 lb 16 oz.
    const int parts = int(BabyUtilities::roundToDecimals((bounded - whole) * partsPerUnit, 0));
    return {whole + parts / partsPerUnit, parts % partsPerUnit};
}

} // namespace

std::optional<MeasurementObject> MeasurementObject::fromJson(const QJsonValue& json)
{
    if (!json["timestamp"].isDouble() || std::abs(json["timestamp"].toDouble()) > kLargestTimestamp)
        return {};

    MeasurementObject record;
    record.unit_system = json["unit_system"].toString();
    record.day = json["day"].toInt();
    record.month = json["month"].toInt();
    record.year = json["year"].toInt();
    record.timestamp = json["timestamp"].toDouble();
    record.mes_type = json["mes_type"].toString();
    // `NOT_SET` is also the result for a number with a fraction, since `toInt` accepts whole
    // numbers only.
    record.height_cm = json["height_cm"].toInt(NOT_SET);
    record.height_ft = json["height_ft"].toInt(NOT_SET);
    record.height_in = json["height_in"].toInt(NOT_SET);
    record.weight_kg = json["weight_kg"].toDouble(NOT_SET);
    record.weight_lb = json["weight_lb"].toInt(NOT_SET);
    record.weight_oz = json["weight_oz"].toInt(NOT_SET);
    record.UID = json["UID"].toInteger();
    // Only the metric field of the record's own kind is checked. A missing one was read as -1 and
    // so fails here as negative.
    if (!isMeasure(record.isWeight() ? record.weight_kg : record.height_cm))
        return {};
    return record;
}

QJsonObject MeasurementObject::toJson() const
{
    return {{"unit_system", unit_system},
            {"day", day},
            {"month", month},
            {"year", year},
            {"timestamp", timestamp},
            {"mes_type", mes_type},
            {"height_cm", height_cm},
            {"height_ft", height_ft},
            {"height_in", height_in},
            {"weight_kg", weight_kg},
            {"weight_lb", weight_lb},
            {"weight_oz", weight_oz},
            {"UID", UID}};
}

void MeasurementObject::setWeightMetric(double kilograms)
{
    if (!isMeasure(kilograms))
        return;
    weight_kg = kilograms;
    std::tie(weight_lb, weight_oz) = split(kilograms * kPoundsPerKilogram, kOuncesPerPound);
}

void MeasurementObject::setWeightAmerican(int pounds, int ounces)
{
    weight_lb = pounds;
    weight_oz = ounces;
    const double totalOunces = double(pounds) * kOuncesPerPound + ounces;
    // 7 lb 15 oz are 127 oz, and 127 / 35.274 gives 3.6 kg after rounding to one decimal.
    weight_kg = BabyUtilities::roundToDecimals(totalOunces / kOuncesPerKilogram, 1);
}

void MeasurementObject::setHeightMetric(double centimetres)
{
    if (!isMeasure(centimetres))
        return;
    // The fraction is cut off, not rounded: 75.9 is kept as 75.
    height_cm = toInt(centimetres);
    // Converts the stored whole centimetres, not the argument, so that both systems describe the
    // same height. 75 cm give 2.46 ft, hence 2 ft 6 in; entering those through `setHeightAmerican`
    // gives 76 cm, so a round trip may shift the value.
    std::tie(height_ft, height_in) = split(height_cm * kFeetPerCentimetre, kInchesPerFoot);
}

void MeasurementObject::setHeightAmerican(int feet, int inches)
{
    height_ft = feet;
    height_in = inches;
    const double totalInches = double(feet) * kInchesPerFoot + inches;
    height_cm = toInt(BabyUtilities::roundToDecimals(totalInches * kCentimetresPerInch, 0));
}

bool MeasurementObject::containsData() const
{
    // The setters fill all fields of a kind at once, so testing some of them is enough.
    return height_cm != NOT_SET || height_ft != NOT_SET || weight_kg != NOT_SET || weight_oz != NOT_SET;
}

void MeasurementObject::traceParameters() const
{
    trace(" --MeasurementObject Parameters--");
    trace(" UID: ", UID);
    trace(" unit_system: ", unit_system);
    trace(" mes_type: ", mes_type);
    trace(" day: ", day);
    trace(" month: ", month);
    trace(" year: ", year);
    trace(" timestamp: ", BabyUtilities::numberText(timestamp));
    trace(" height_cm: ", height_cm);
    trace(" height_ft: ", height_ft);
    trace(" height_in: ", height_in);
    trace(" weight_kg: ", BabyUtilities::numberText(weight_kg));
    trace(" weight_lb: ", weight_lb);
    trace(" weight_oz: ", weight_oz);
    trace(" ", QString(32, '-'));
}
