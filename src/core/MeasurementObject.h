#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// One weight or one height of the baby, in both systems of units.
struct MeasurementObject {
    /// The values of `mes_type`. Any text but `WEIGHT` counts as a height.
    static inline const QString WEIGHT = QStringLiteral("weight");
    static inline const QString HEIGHT = QStringLiteral("height");
    static constexpr int NOT_SET = -1;

    explicit MeasurementObject(qint64 id = 0)
        : UID(id > 0 ? id : 0)
    {
    }

    /// Nothing for a stored value without a usable time or measure.
    static std::optional<MeasurementObject> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;

    /// Each fills the three fields of its kind. The metric two ignore what is negative or not a number.
    void setWeightMetric(double kilograms);
    void setWeightAmerican(int pounds, int ounces = 0);
    void setHeightMetric(double centimetres);
    void setHeightAmerican(int feet, int inches = 0);

    /// Whether one of the setters has taken a value.
    bool containsData() const;
    bool isWeight() const { return mes_type == WEIGHT; }
    void traceParameters() const;
    bool operator==(const MeasurementObject&) const = default;

    /// The units in use when the value was entered.
    QString unit_system;
    int day = 0;
    /// Counted from 0.
    int month = 0;
    int year = 0;
    /// The local midnight that begins the measured day, in milliseconds since 1970.
    double timestamp = 0;
    QString mes_type;
    int height_cm = NOT_SET;
    int height_ft = NOT_SET;
    int height_in = NOT_SET;
    double weight_kg = NOT_SET;
    int weight_lb = NOT_SET;
    int weight_oz = NOT_SET;
    /// Finds the record when it is deleted; 0 for none.
    qint64 UID;
};
