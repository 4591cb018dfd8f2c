#pragma once

#include "screens/RelatedRow.h"

/// A related food, with its Latin name on one line.
class BabyShortListItem : public RelatedRow {
public:
    explicit BabyShortListItem(const CatalogueItem& item)
        : RelatedRow(item, {.height = 169, .lineX = 0, .nameY = 31, .secondLineY = 90})
    {
    }
};
