#include "screens/measurementsassets/PrevMeasurements.h"

#include "assets/EmbeddedPictures.h"
#include "core/DataManager.h"
#include "screens/measurementsassets/NewestFirst.h"
#include "screens/measurementsassets/PrevMeasureItem.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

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
        row->del_btn->addEventListener(Event::SELECT, row,
                                       [row] { DataManager::deleteBabyMeasurement(row->my_data); });
    }
}
