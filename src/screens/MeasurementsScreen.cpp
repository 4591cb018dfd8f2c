/*
 * Shows one type of measurement at a time and feeds the same stored records to the graph and to
 * the list. A tap on a tab changes the type, while an added or deleted record is announced by
 * DataManager; both ways end in `resetScreen`, which reads the records again. The listeners are
 * attached in `initialize` and taken off before the screen slides out.
 */
#include "screens/MeasurementsScreen.h"

#include "core/DataManager.h"
#include "screens/measurementsassets/BabyGraph.h"
#include "screens/measurementsassets/MeasureSelector.h"
#include "screens/measurementsassets/PrevMeasurements.h"
#include "screens/measurementsassets/TabButton.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/BabyButton.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/Request.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

void MeasurementsScreen::showNewMeasurementPopup()
{
    // The type is read at the tap, so one button serves both tabs.
    VexelScene::instance->showNewMeasurementPopup(measure_type);
}

void MeasurementsScreen::doTransitionOut()
{
    new_measure_button->removeEventListener(Event::TRIGGERED, this);
    // DataManager does not belong to this screen and would go on calling it after its exit. The
    // base comes last, as it lets the slide start.
    DataManager::removeEventListener(DataManagerEvent::MEASUREMENT_ADDED, this);
    DataManager::removeEventListener(DataManagerEvent::MEASUREMENT_DELETED, this);
    ExtendedScreen::doTransitionOut();
}

void MeasurementsScreen::initialize()
{
    afterSlideIn(&MeasurementsScreen::onSlidIn);

    // Added before the header, so that the content scrolls beneath it.
    container = add<ExtendedScrollContainer>();
    header = add<BabyHeader>(Request::SHOW_MAIN_MENU);
    header->setTitle(translated("MJERE"));

    instructions_label =
        container->add<Label>(regular(36, kBlack, TextAlign::Center), translated("upute za mjerenje"));
    instructions_label->setWrapWidth(px(950));
    selector = container->add<MeasureSelector>();
    babyGraph = container->add<BabyGraph>();
    prevMeasurements = container->add<PrevMeasurements>();
    new_measure_button = container->add<BabyButton>(translated("NOVA TEŽINA BTN"));

    selector->weight_btn->addEventListener(Event::SELECT, this, &MeasurementsScreen::showWeights);
    selector->height_btn->addEventListener(Event::SELECT, this, &MeasurementsScreen::showHeights);
    new_measure_button->addEventListener(Event::TRIGGERED, this,
                                         &MeasurementsScreen::showNewMeasurementPopup);

    // The first filling uses the default type, weight, which matches the label the button was just
    // given.
    resetScreen();
    DataManager::addEventListener(DataManagerEvent::MEASUREMENT_ADDED, this,
                                  &MeasurementsScreen::resetScreen);
    DataManager::addEventListener(DataManagerEvent::MEASUREMENT_DELETED, this,
                                  &MeasurementsScreen::resetScreen);
}

void MeasurementsScreen::draw()
{
    fillBelow(header, container);

    instructions_label->setPosition(px(50), px(60));
    // From here on each position is derived from the control above, so the order of these lines
    // matters.
    selector->setY(instructions_label->bounds().bottom() + px(50));
    babyGraph->setY(selector->bounds().bottom() + px(70));
    // Uses the fixed height of the graph instead of its measured bounds, so the button's place
    // does not depend on what the graph has drawn so far.
    new_measure_button->setPosition(centredX(new_measure_button, width()),
                                    babyGraph->y() + px(BabyGraph::kHeight + 70));
    prevMeasurements->setY(int(new_measure_button->bounds().bottom()) + px(90));
}

void MeasurementsScreen::onSlidIn()
{
    // The graph has had its records since `initialize`; its image is left until the slide is over.
    babyGraph->loadGraphImage();
}

void MeasurementsScreen::showWeights()
{
    selector->showWeight();
    showType(MeasurementObject::WEIGHT, "NOVA TEŽINA BTN");
}

void MeasurementsScreen::showHeights()
{
    selector->showHeight();
    showType(MeasurementObject::HEIGHT, "NOVA VISINA BTN");
}

void MeasurementsScreen::showType(const QString& type, const QString& buttonKey)
{
    // The type has to be stored first, because `resetScreen` takes it from the member.
    measure_type = type;
    babyGraph->resetMe(type);
    new_measure_button->setLabel(translated(buttonKey));
    resetScreen();
    // Asks for a new layout, since the button is centred by its width and its label has just
    // changed.
    invalidate();
}

void MeasurementsScreen::resetScreen()
{
    // Fetched once for both views, so the graph and the list cannot disagree.
    const Measurements measurements = DataManager::getPrevBabyMeasurements();
    babyGraph->updateGraph(measurements, measure_type);
    prevMeasurements->updateList(measurements, measure_type);
}
