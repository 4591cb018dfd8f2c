#include "screens/measurementsassets/PrevMeasurements.h"

#include "assets/EmbeddedPictures.h"
#include "core/DataManager.h"
#include "platform/display/TouchEvent.h"
#include "screens/measurementsassets/NewestFirst.h"
#include "screens/measurementsassets/PrevMeasureItem.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

namespace {

/// The longest pause between the two taps of a double tap.
constexpr int kDoubleTapMilliseconds = 500;

} // namespace

PrevMeasurements::PrevMeasurements()
    : rows(add<Sprite>())
{
    add<Label>(bold(40, kBlack, TextAlign::Center), translated("PRETHODNA MJERENJA"))
        ->setWidth(StateMachine::screen_width);
}

void PrevMeasurements::updateList(const Measurements& measurements, const QString& type)
{
    rows->disposeChildren();

    const QList<MeasurementObject> records = newestFirst(measurements, type);
    const int count = int(records.size());
    for (int i = 0; i < count; ++i) {
        auto* row = rows->add<PrevMeasureItem>(records[i], count - i, DelMeasure_Bmp::texture());
        row->setY(px(130 * i + 80));
        // Ahead of the button's own listener, which turns the end of the touch into a tap.
        row->del_btn->addEventListener(TouchEvent::TOUCH, this, &PrevMeasurements::onDeleteTouch, 1);
        row->del_btn->addEventListener(Event::SELECT, row, [this, row] { onDeleteTap(row->my_data); });
    }
}

void PrevMeasurements::onDeleteTouch(TouchEvent& event)
{
    touchHasScrolled = !event.touch.claimedBy.isNull();
}

void PrevMeasurements::onDeleteTap(const MeasurementObject& record)
{
    if (touchHasScrolled)
        return;
    // Another row's button is about to move under the finger.
    rows->setTouchable(false);
    doubleTap.start(kDoubleTapMilliseconds, [this] { rows->setTouchable(true); });
    DataManager::deleteBabyMeasurement(record);
}
