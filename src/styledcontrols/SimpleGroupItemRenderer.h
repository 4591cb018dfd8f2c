#pragma once

#include "styledcontrols/CatalogueRow.h"
#include "ui/TouchableButton.h"

/// A food's row, with its Latin name on the second line.
class SimpleGroupItemRenderer : public CatalogueRow {
public:
    SimpleGroupItemRenderer()
        : CatalogueRow({.height = 170, .textX = 175, .circleY = 32}, TouchableButton::movement_tolerance,
                       true)
    {
    }
};
