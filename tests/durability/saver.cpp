// Saves through the real logic until it is killed. Prints 0 just before the logic starts, and then the
// number of each save once that has returned as saved.

#include "core/DataManager.h"
#include "core/StateMachine.h"
#include "durability/Save.h"
#include "platform/device/Device.h"
#include "platform/io/StorageLock.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void report(int number)
{
    std::printf("%d\n", number);
    // Output to a pipe is buffered, and a kill would throw the buffer away along with the numbers
    // of finished saves.
    std::fflush(stdout);
}

bool save(int number)
{
    // 3 is a review, 4 a measurement and 5 a profile, and so on in turn.
    switch (kindOfSave(number)) {
    case Save::Review:
        return DataManager::setItemReviewStatus({.item_id = number, .review = ReviewObject::YUM},
                                                DataManager::SOURCE_TYPE_FOODS);
    case Save::Measurement: {
        MeasurementObject record(number);
        record.mes_type = MeasurementObject::WEIGHT;
        record.setWeightMetric(7.5);
        return DataManager::setBabyMeasurement(record);
    }
    case Save::Profile:
        StateMachine::updateBabyInfo(StateMachine::baby_birthday, QString::number(number),
                                     StateMachine::baby_gender);
        // updateBabyInfo() is taken as saved once it returns.
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: saver STORAGE_FOLDER FIRST_NUMBER\n", stderr);
        return 2;
    }
    Device::setStorageFolder(arguments[1]);
    // Held until the process ends, and taken before the logic touches the storage.
    const StorageLock lock(Device::storageFolder());
    if (!lock.isHeld())
        return 1;

    // No save has this number, so a reader can tell the start from a save.
    report(0);
    StateMachine::init();
    // Has no end of its own. A save that returns false is not reported, and its number is skipped.
    for (int number = arguments[2].toInt();; ++number) {
        if (save(number))
            report(number);
    }
}
