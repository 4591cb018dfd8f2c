#pragma once

#include "core/MeasurementObject.h"
#include "platform/display/Sprite.h"

#include <QPointer>

class DateBoxes;
class Label;
class TextInputBox;

/// Where the parent enters one weight or height and the day on which it was measured.
class NewMeasurementPopup : public Sprite {
public:
    /// Made on first use and kept by the stage; every call readies it for a "weight" or a "height".
    static NewMeasurementPopup* getInstance(const QString& type = {});

    NewMeasurementPopup();

private:
    void addDateHalf();
    void addValueHalf();
    void addButtons();
    void personalise();
    void showUnits();
    void onDateChanged();
    void save();
    /// Leaves the record without data unless the boxes hold a number.
    void readValueInto(MeasurementObject& record) const;
    void close();
    static void traceType(const QString& type);

    static inline QPointer<NewMeasurementPopup> instance;

    QString mes_type;
    bool date_is_completed = false;

    Sprite* panel;
    Label* date_title;
    DateBoxes* date_boxes;
    Label* measure_title;
    TextInputBox* val1_input;
    TextInputBox* val2_input;
    Label* val1_label;
    Label* val2_label;
    /// Shown after a save that the device could not write.
    Label* not_saved_label;
};
