/*
 * Turns the JSON text into an `AboutInfo`, where a missing or non-string text becomes an empty
 * string.
 */
#include "screens/aboutappassets/AboutInfo.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

// A missing person gives nothing but keeps its slot, so the second can be there without the first.
std::optional<AboutInfo::Person> personFrom(const QJsonValue& json)
{
    if (!json.isObject())
        return {};
    return AboutInfo::Person{json["name"].toString(), json["title"].toString(), json["info"].toString(),
                             json["image"].toString()};
}

} // namespace

std::optional<AboutInfo> AboutInfo::fromJson(const QString& text)
{
    const auto json = QJsonDocument::fromJson(text.toUtf8());
    // Text that cannot be parsed gives a null document and ends here too.
    if (!json.isObject())
        return {};
    return AboutInfo{json["info"].toString(),
                     json["krug"].toString(),
                     json["trokut"].toString(),
                     json["olovka"].toString(),
                     {personFrom(json["person_01"]), personFrom(json["person_02"])}};
}
