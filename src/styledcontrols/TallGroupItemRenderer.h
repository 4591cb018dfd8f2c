#pragma once

#include "styledcontrols/CatalogueRow.h"
#include "ui/Theme.h"

/// A recipe's row, with room for two lines of description.
class TallGroupItemRenderer : public CatalogueRow {
public:
    TallGroupItemRenderer()
        : CatalogueRow({.height = 211, .textX = 165, .circleY = 52}, kTolerance, false)
    {
    }

protected:
    void initialize() override
    {
        CatalogueRow::initialize();
        secondLine->setFormat(summaryFormat(40));
        secondLine->setWrapWidth(px(720));
    }

private:
    /// In real pixels, whatever the screen scale.
    static constexpr double kTolerance = 20;
};
