#pragma once

#include "core/ItemDetails.h"

#include <QStringList>

/// The content of "data/<language>/recipe_NNNN.txt".
struct RecipeDetails : ItemDetails {
    static RecipeDetails fromJson(const QJsonObject& json);

    QString about;
    /// One a line, with liquids in millilitres.
    QString ingredients;
    QString instructions;
    /// Ids, any of which may be empty.
    QStringList similar_recepies;
};
