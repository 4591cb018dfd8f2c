#pragma once

#include "core/CatalogueGroup.h"
#include "platform/display/Sprite.h"

class Quad;

/// One food group in one column: its name, a cell for each of its foods that starts in exactly that month,
/// and a line down its right edge.
class CalendarGroup : public Sprite {
public:
    CalendarGroup(const CatalogueGroup& group, int month);

    /// Makes the line as tall as `visina`.
    void resizeSeparatorLine();

    /// Its height, which the grid raises to that of the group's fullest column.
    int visina;

private:
    Quad* separator;
};
