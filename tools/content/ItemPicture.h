#pragma once

#include <QColor>
#include <QImage>

/// Paints the picture at the top of a food's or a recipe's page. It is null if a drawing is blank.
class ItemPicture {
public:
    static QImage ofFood(const QByteArray& drawing, const QColor& tint);
    /// The dish in the meal's colour with up to three foods around it; `variant` picks crockery and layout.
    static QImage ofRecipe(const QByteArray& dish, const QColor& meal, const QByteArrayList& foods,
                           const QColor& tint, int variant);
};
