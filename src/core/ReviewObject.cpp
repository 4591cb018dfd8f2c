/*
 * Carries a review to and from its JSON form and can print it for debugging. Reading and writing
 * use the same six keys, so a key must be changed in both.
 */
#include "core/ReviewObject.h"

#include "platform/device/DebugConsole.h"

std::optional<ReviewObject> ReviewObject::fromJson(const QJsonValue& json)
{
    // Only a numeric id is required; whatever else is missing becomes 0, which means none.
    if (!json["item_id"].isDouble())
        return {};
    return ReviewObject{.item_id = json["item_id"].toInt(),
                        .review = json["review"].toInt(),
                        .day = json["day"].toInt(),
                        .month = json["month"].toInt(),
                        .year = json["year"].toInt(),
                        .reaction = json["reaction"].toInt()};
}

QJsonObject ReviewObject::toJson() const
{
    return {{"item_id", item_id}, {"review", review}, {"day", day},
            {"month", month},     {"year", year},     {"reaction", reaction}};
}

void ReviewObject::traceParameters() const
{
    trace(" item_id: ", item_id);
    trace(" review: ", review);
    trace(" day: ", day);
    trace(" month: ", month);
    trace(" year: ", year);
    trace(" reaction: ", reaction);
}
