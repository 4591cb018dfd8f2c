#pragma once

#include "core/CatalogueItem.h"
#include "styledcontrols/TappableRow.h"

/// What the food row and the recipe row share: a name, a second line, the age circle and the review mark.
class CatalogueRow : public TappableRow<CatalogueItem> {
public:
    int item_id = 0;

protected:
    /// In design units.
    struct Layout {
        double height;
        double textX;
        double circleY;
    };

    CatalogueRow(Layout layout, double tolerance, bool reportsLostTap);

    void initialize() override;
    void commitData() override;
    /// Centres the age on the circle's own middle, in place of the box in which it normally stands.
    void centreAgeLabel();

    Label* secondLine = nullptr;

private:
    const Layout layout;
    Label* name = nullptr;
    ImageLoader* ageCircle = nullptr;
    Label* ageLabel = nullptr;
    ImageLoader* reviewIcon = nullptr;
};
