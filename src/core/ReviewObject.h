#pragma once

#include <QJsonObject>

#include <optional>

/// The parent's note on how the baby took one food or recipe.
struct ReviewObject {
    /// The values of `review` and of `reaction`; 0 is "none" for both.
    static constexpr int YUM = 1, MEH = 2, YUCK = 3;
    static constexpr int REACTION_GOOD = 1, REACTION_BAD = 2;

    /// Nothing for a stored value that names no item.
    static std::optional<ReviewObject> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;

    /// Whether anything but the item is set.
    bool containsData() const { return review || day || month || year || reaction; }
    void traceParameters() const;
    bool operator==(const ReviewObject&) const = default;

    int item_id = 0;
    int review = 0;
    /// When the item was first tried, the month counted from 0; all three are 0 when there is no date.
    int day = 0;
    int month = 0;
    int year = 0;
    int reaction = 0;
};
