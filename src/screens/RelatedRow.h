#pragma once

#include "core/CatalogueItem.h"
#include "ui/TouchableButton.h"

class Label;

/// What the two kinds of row of a `BabyShortList` share. A row is filled once, as it is built.
class RelatedRow : public TouchableButton {
public:
    /// Of the rows and of their list, in design units.
    static constexpr double WIDTH = 870;

    const CatalogueItem data;
    const int item_id;

protected:
    /// In design units.
    struct Layout {
        double height;
        double lineX;
        double nameY;
        double secondLineY;
    };

    RelatedRow(const CatalogueItem& item, const Layout& layout);

    Label* secondLine;

private:
    void commitData(const Layout& layout);
    void addAgeCircle();
};
