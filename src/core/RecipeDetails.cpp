/*
 * Reads a recipe from JSON by position, so the values must stay in the order of the struct's
 * fields.
 */
#include "core/RecipeDetails.h"

#include <QVariant>

RecipeDetails RecipeDetails::fromJson(const QJsonObject& json)
{
    return {ItemDetails::fromJson(json), json["about"].toString(), json["ingredients"].toString(),
            json["instructions"].toString(), json["similar_recepies"].toVariant().toStringList()};
}
