#pragma once

#include <QJsonObject>
#include <QString>

/// What the file of a food and the file of a recipe have in common.
struct ItemDetails {
    static ItemDetails fromJson(const QJsonObject& json);

    int id = 0;
    QString name;
    /// A food's Latin name, or a recipe's short description.
    QString latin;
    /// The month of age from which the item suits a baby.
    int months = 0;
};
