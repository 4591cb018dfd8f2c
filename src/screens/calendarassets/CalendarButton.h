#pragma once

#include "core/CatalogueItem.h"
#include "ui/TouchableButton.h"

struct BitmapTextFormat;

/// One food in the calendar. A tap asks for its details.
class CalendarButton : public TouchableButton {
public:
    CalendarButton(CatalogueItem item, const BitmapTextFormat& format);

private:
    void onSelected();

    const CatalogueItem food;
};
