#pragma once

#include "core/CatalogueItem.h"
#include "platform/display/Sprite.h"

/// The few related foods or recipes on a details screen. A tap selects the row's item and calls back; the
/// screen decides what follows.
class BabyShortList : public Sprite {
public:
    static inline const QString TYPE_FOOD = QStringLiteral("foods");
    static inline const QString TYPE_RECIPE = QStringLiteral("recipes");

    /// Only the callback of the list's own type is ever called.
    BabyShortList(const QList<CatalogueItem>& items, QString type, std::function<void()> showRelatedFood,
                  std::function<void()> showRelatedRecipe);

private:
    void itemOnListSelected(Event& event);

    QString type;
    std::function<void()> showRelatedFood;
    std::function<void()> showRelatedRecipe;
};
