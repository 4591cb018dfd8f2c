#pragma once

#include "core/ItemDetails.h"

#include <QStringList>

/// The content of "data/<language>/food_NNNN.txt".
struct FoodDetails : ItemDetails {
    /// Per 100 g, each a number, a blank and a unit.
    struct Nutrition {
        QString energy, carbohidrates, proteins, fat, fibres, water;
    };

    static FoodDetails fromJson(const QJsonObject& json);

    bool alergen = false;
    /// The nutritional highlights, one a line.
    QString values;
    QString tip;
    Nutrition content;
    /// Months from 1; both are 0 for a food without a season.
    int season_start = 0;
    int season_end = 0;
    /// Ids, any of which may be empty.
    QStringList similar_foods;
    QStringList recepies;
};
