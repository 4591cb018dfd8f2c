/*
 * Reads the fields that foods and recipes share; id and months may be numbers or numeric texts.
 */
#include "core/ItemDetails.h"

#include <QVariant>

ItemDetails ItemDetails::fromJson(const QJsonObject& json)
{
    return {.id = json["id"].toVariant().toInt(),
            .name = json["name"].toString(),
            .latin = json["latin"].toString(),
            .months = json["months"].toVariant().toInt()};
}
