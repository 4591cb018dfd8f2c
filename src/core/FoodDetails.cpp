/*
 * Turns the JSON of one food into a `FoodDetails`; a missing key gives an empty text, false or 0,
 * not an error.
 */
#include "core/FoodDetails.h"

#include <QVariant>

FoodDetails FoodDetails::fromJson(const QJsonObject& json)
{
    FoodDetails food;
    // Assigns the base part only, so the food's own fields keep their defaults until they are read
    // below.
    static_cast<ItemDetails&>(food) = ItemDetails::fromJson(json);
    // The detour through a variant takes both 1 and "1"; `QJsonValue::toInt` alone gives 0 for a
    // text.
    food.alergen = json["alergen"].toVariant().toInt() == 1;
    food.values = json["values"].toString();
    food.tip = json["tip"].toString();

    const QJsonValue content = json["content"];
    food.content = {.energy = content["energy"].toString(),
                    .carbohidrates = content["carbohidrates"].toString(),
                    .proteins = content["proteins"].toString(),
                    .fat = content["fat"].toString(),
                    .fibres = content["fibres"].toString(),
                    .water = content["water"].toString()};

    food.season_start = json["season_start"].toVariant().toInt();
    food.season_end = json["season_end"].toVariant().toInt();
    food.similar_foods = json["similar_foods"].toVariant().toStringList();
    food.recepies = json["recepies"].toVariant().toStringList();
    return food;
}
