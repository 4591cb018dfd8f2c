#pragma once

#include "core/CatalogueGroup.h"
#include "platform/kit/GroupedList.h"
#include "styledcontrols/StyledList.h"

/// The foods or the recipes in their groups. A tap on a row asks for that item's details.
class BabyGroupedList : public StyledList<GroupedList<CatalogueGroup>> {
public:
    static inline const QString TYPE_FOODS = QStringLiteral("TYPE_FOODS");
    static inline const QString TYPE_RECIPES = QStringLiteral("TYPE_RECIPES");

    explicit BabyGroupedList(QString type);

protected:
    QString handOverSelection() override;

private:
    const QString type;
};
