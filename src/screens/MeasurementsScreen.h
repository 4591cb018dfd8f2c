#pragma once

#include "core/MeasurementObject.h"
#include "screens/ExtendedScreen.h"

class BabyButton;
class BabyGraph;
class BabyHeader;
class ExtendedScrollContainer;
class Label;
class MeasureSelector;
class PrevMeasurements;

/// The baby's weights or heights, as a growth chart and as a list, and the way to add one.
class MeasurementsScreen : public ExtendedScreen {
public:
    /// For the type of the active tab.
    void showNewMeasurementPopup();
    void doTransitionOut() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void onSlidIn();
    void showWeights();
    void showHeights();
    void showType(const QString& type, const QString& buttonKey);
    /// Shows the stored records of the active tab anew.
    void resetScreen();

    QString measure_type = MeasurementObject::WEIGHT;

    BabyHeader* header = nullptr;
    ExtendedScrollContainer* container = nullptr;
    Label* instructions_label = nullptr;
    MeasureSelector* selector = nullptr;
    BabyGraph* babyGraph = nullptr;
    PrevMeasurements* prevMeasurements = nullptr;
    BabyButton* new_measure_button = nullptr;
};
