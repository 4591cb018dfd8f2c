#pragma once

#include "core/ReviewObject.h"

#include <QString>

#include <optional>

/// A food or a recipe, as the lists show it.
struct CatalogueItem {
    /// Names the same item in every language.
    int id = 0;
    QString name;
    /// A food's Latin name, or a recipe's one-line description.
    QString latin;
    /// The month of age from which the item suits a baby.
    int months = 0;
    /// A recipe's search words; empty for a food.
    QString keywords;
    bool favorite = false;
    std::optional<ReviewObject> review;
};
