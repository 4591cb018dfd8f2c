#pragma once

#include "screens/RelatedRow.h"
#include "ui/Theme.h"

/// A related recipe, with room for two lines of its description.
class TallBabyShortListItem : public RelatedRow {
public:
    explicit TallBabyShortListItem(const CatalogueItem& item)
        : RelatedRow(item, {.height = 179, .lineX = -10, .nameY = 21, .secondLineY = 80})
    {
        secondLine->setFormat(summaryFormat(40));
        secondLine->setWrapWidth(px(700));
    }
};
