/*
 * Reads the texts from a JSON object by key; malformed JSON, a missing key or a value that is no
 * string gives an empty text, not an error.
 */
#include "screens/setupassets/SettingsTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

SettingsTexts SettingsTexts::fromJson(const QString& json)
{
    const QJsonObject record = QJsonDocument::fromJson(json.toUtf8()).object();
    return {.language = record["language"].toString(),
            .settings = record["settings"].toString(),
            .units = record["units"].toString(),
            .info = record["info"].toString(),
            .metric = record["metric"].toString(),
            .american = record["american"].toString()};
}
