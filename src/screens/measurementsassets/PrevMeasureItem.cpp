/*
 * Lays out one history row around a common middle line, in fixed columns from the left, with the
 * delete button measured from the right edge. The button has no action of its own here;
 * PrevMeasurements adds the listeners and reads `my_data` when it is tapped.
 */
#include "screens/measurementsassets/PrevMeasureItem.h"

#include "core/BabyUtilities.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

namespace {

constexpr double kMargin = 65;
// Half of the 130 units that PrevMeasurements puts between rows.
constexpr double kMiddle = 65;
constexpr QRgb kOrdinalInk = 0xB4B4B4;

QString dateText(const MeasurementObject& record)
{
    // The record counts its months from 0, so a stored month of 0 is printed as 01.
    return QString("%1.%2.%3.")
        .arg(BabyUtilities::twoDigitNumber(record.day), BabyUtilities::twoDigitNumber(record.month + 1),
             BabyUtilities::fourDigitNumber(record.year));
}

// A record carries its value in both systems, so nothing is converted here.
QString valueText(const MeasurementObject& record)
{
    if (record.isWeight()) {
        return isMetric() ? BabyUtilities::numberText(record.weight_kg) + "kg"
                          : QString("%1lb %2oz").arg(record.weight_lb).arg(record.weight_oz);
    }
    return isMetric() ? QString("%1cm").arg(record.height_cm)
                      : QString("%1ft %2in").arg(record.height_ft).arg(record.height_in);
}

void placeInLine(DisplayObject* object, double x)
{
    // The object's height is needed, so its text or picture must be set before this.
    object->setPosition(int(x), int(scaled(kMiddle) - object->height() / 2));
}

} // namespace

PrevMeasureItem::PrevMeasureItem(const MeasurementObject& record, int ordinal, const Texture& deletePicture)
    : my_data(record)
{
    const double screenWidth = StateMachine::screen_width;
    // The backing of the last row gives the scrolling body its bottom margin.
    if (ordinal == 1)
        add<Quad>(screenWidth, px(170), kWhite);
    addHorizontalLine(this, screenWidth - 2 * px(kMargin))->setX(px(kMargin));

    placeInLine(add<Label>(bold(40, kOrdinalInk), QString("%1.").arg(ordinal)), px(kMargin + 15));
    placeInLine(add<Label>(bold(40), dateText(record)), px(210));
    placeInLine(add<Label>(bold(40), valueText(record)), px(580));

    del_btn = add<ImageButton>(deletePicture);
    del_btn->setTouchPadding(px(20));
    // The button ends as far from the right edge as the ordinal starts from the left.
    placeInLine(del_btn, screenWidth - px(kMargin + 15) - del_btn->width());
}
