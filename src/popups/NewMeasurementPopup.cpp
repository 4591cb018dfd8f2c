/*
 * Builds one popup that serves both weights and heights, and turns its boxes into a stored record.
 * The widgets are made once; each call of `getInstance` then sets the type and refreshes date,
 * titles and units to suit. Saving runs from the date check through a fresh record and its value
 * to `DataManager`, and the popup closes only when that succeeds. The unit system decides both how
 * many value boxes show and how their text is read, so `showUnits` and `readValueInto` must change
 * together.
 */
#include "popups/NewMeasurementPopup.h"

#include "core/DataManager.h"
#include "platform/device/Clock.h"
#include "platform/device/DebugConsole.h"
#include "platform/display/Stage.h"
#include "ui/BabyButton.h"
#include "ui/DateBoxes.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

#include <algorithm>

namespace {

constexpr double kPanelHeight = 755;
constexpr double kValueHalfTop = 300;
constexpr double kTitleTop = 55;
constexpr double kBoxesTop = 140;
constexpr double kBoxesLeft = 160;

int panelWidth()
{
    return int(StateMachine::screen_width) - px(350);
}

void setCentredTitle(Label* title, const QString& key)
{
    // The text goes in before the position, since centring depends on the label's width.
    title->setText(translated(key));
    title->setX(centredX(title, panelWidth()));
}

void setUnit(Label* label, const QString& unit, const TextInputBox* box)
{
    // Reads the box's bounds as they are now, so the box must be in its final place before this
    // call.
    label->setText(unit);
    label->setPosition(box->bounds().right() + px(13), int(box->bounds().center().y() - label->height() / 2));
}

/// The time now, or the first later millisecond that no stored record has taken.
qint64 freshId()
{
    const Measurements stored = DataManager::getPrevBabyMeasurements();
    const QList<MeasurementObject> records = stored.weights + stored.heights;
    qint64 id = Clock::now().toMSecsSinceEpoch();
    // Weights and heights share one range of ids. If 1000 and 1001 are taken and the clock says
    // 1000, the result is 1002.
    while (std::ranges::count(records, id, &MeasurementObject::UID) > 0)
        ++id;
    return id;
}

} // namespace

NewMeasurementPopup* NewMeasurementPopup::getInstance(const QString& type)
{
    // The `QPointer` turns null when the popup is destroyed, and the next call then makes a new
    // one.
    if (!instance)
        instance = Stage::current()->make<NewMeasurementPopup>();
    // The type comes first because `personalise` picks the titles and units by it. Whatever is not
    // `WEIGHT`, the empty default included, is shown as a height.
    instance->mes_type = type;
    instance->personalise();
    return instance;
}

NewMeasurementPopup::NewMeasurementPopup()
{
    addVeil(this, kBlack);

    panel = add<Sprite>();
    panel->setPosition(int((StateMachine::screen_width - panelWidth()) / 2), px(300));
    auto* background = panel->add<Scale9Image>(popupPanelSkin());
    background->setSize(panelWidth(), px(kPanelHeight));
    background->setTouchable(false);
    addHorizontalLine(panel, panelWidth())->setY(px(kValueHalfTop));

    // The order matters: `addButtons` places the failure notice by the position of `val1_input`,
    // which `addValueHalf` creates.
    addDateHalf();
    addValueHalf();
    addButtons();
}

void NewMeasurementPopup::addDateHalf()
{
    date_title = panel->add<Label>(bold(40, kGreyInk));
    date_title->setY(px(kTitleTop));

    date_boxes = panel->add<DateBoxes>(190, 20);
    date_boxes->setPosition(px(kBoxesLeft), px(kBoxesTop));
    date_boxes->addEventListener(Event::CHANGE, this, &NewMeasurementPopup::onDateChanged);
}

void NewMeasurementPopup::addValueHalf()
{
    measure_title = panel->add<Label>(bold(40, kGreyInk));
    measure_title->setY(px(kValueHalfTop + kTitleTop));

    val1_input = panel->add<TextInputBox>(textBoxFrame(), px(140), px(90));
    val1_input->setY(px(kValueHalfTop + kBoxesTop));
    val1_label = panel->add<Label>(bold(40, kGreyInk));

    val2_input = panel->add<TextInputBox>(textBoxFrame(), px(140), px(90));
    val2_input->setPosition(px(390), val1_input->y());
    // The second box holds ounces or inches, so it takes whole numbers only and its restriction
    // never changes. That of the first box depends on the units and is set in `showUnits`.
    val2_input->setRestrictions(2, "0-9");
    val2_label = panel->add<Label>(bold(40, kGreyInk));
}

void NewMeasurementPopup::addButtons()
{
    const int inset = px(50);
    auto* saveButton = panel->add<BabyButton>(translated("ZAPAMTI"), 200);
    saveButton->setPosition(int(panelWidth() - inset - saveButton->width()),
                            int(px(kPanelHeight) - inset - saveButton->height()));
    saveButton->addEventListener(Event::TRIGGERED, this, &NewMeasurementPopup::save);

    auto* cancelButton = panel->add<BabyButton>(translated("ODUSTANI"), 200);
    cancelButton->setPosition(inset, saveButton->y());
    cancelButton->addEventListener(Event::TRIGGERED, this, &NewMeasurementPopup::close);

    // Midway between the value boxes and the buttons.
    not_saved_label = panel->add<Label>(bold(32, kWarningRed));
    setCentredTitle(not_saved_label, "NIJE SPREMLJENO NA OVOM UREĐAJU.");
    const double boxesBottom = val1_input->y() + val1_input->height();
    not_saved_label->setY(int((boxesBottom + saveButton->y() - not_saved_label->height()) / 2));
    not_saved_label->setVisible(false);
}

void NewMeasurementPopup::personalise()
{
    // Each opening proposes today. The month is shown counted from 1, unlike in the record, where
    // it counts from 0.
    const QDate today = Clock::now().date();
    date_boxes->setTexts(QString::number(today.day()), QString::number(today.month()),
                         QString::number(today.year()));
    setCentredTitle(date_title, "DATUM MJERENJA");
    setCentredTitle(measure_title, mes_type == MeasurementObject::WEIGHT ? "TEŽINA" : "VISINA");
    showUnits();
    not_saved_label->setVisible(false);
}

void NewMeasurementPopup::showUnits()
{
    const bool isWeight = mes_type == MeasurementObject::WEIGHT;
    // With metric units there is a single box, placed further right; otherwise it moves left to
    // make room for the second. This has to precede `setUnit`, which puts the label beside the
    // box.
    val1_input->setX(px(isMetric() ? 296 : kBoxesLeft));
    val2_input->setVisible(!isMetric());
    val2_label->setVisible(!isMetric());

    if (isMetric()) {
        // The point allows decimals such as "12.5", within four characters in all.
        val1_input->setRestrictions(4, "0-9.");
        setUnit(val1_label, isWeight ? "kg" : "cm", val1_input);
        setUnit(val2_label, {}, val2_input);
    } else {
        val1_input->setRestrictions(2, "0-9");
        setUnit(val1_label, isWeight ? "lb" : "ft", val1_input);
        setUnit(val2_label, isWeight ? "oz" : "in", val2_input);
    }
}

void NewMeasurementPopup::onDateChanged()
{
    // Kept up to date by the change event of the boxes. A year counts from four characters on, so
    // a half-typed "20" does not pass as complete.
    date_is_completed = !date_boxes->sq_day->text().isEmpty() && !date_boxes->sq_month->text().isEmpty()
        && date_boxes->sq_year->text().size() >= 4;
}

void NewMeasurementPopup::save()
{
    const QDate date = date_boxes->recentDate();
    // Both tests are needed: the flag tells that the boxes are filled, `isValid` that they name a
    // real day. On failure the popup stays open with its entries.
    if (!date_is_completed || !date.isValid()) {
        trace("NewMeasurementPopup: the date is not valid");
        return;
    }

    MeasurementObject record(freshId());
    record.day = date.day();
    // The record counts months from 0, so a measurement of 5 March is stored with day 5 and month
    // 2. The timestamp is the start of that day in local time, not the moment of saving.
    record.month = date.month() - 1;
    record.year = date.year();
    record.timestamp = double(date.startOfDay().toMSecsSinceEpoch());
    record.mes_type = mes_type;
    record.unit_system = StateMachine::unit_system;
    readValueInto(record);
    if (!record.containsData()) {
        trace("NewMeasurementPopup: no value to save");
        return;
    }

    // Open with what was entered: the parent must not leave believing it kept, and can try again.
    if (!DataManager::setBabyMeasurement(record)) {
        not_saved_label->setVisible(true);
        return;
    }
    close();
}

void NewMeasurementPopup::readValueInto(MeasurementObject& record) const
{
    bool isNumber = false;
    // An empty box or a lone "." is not a number, and the record is then left untouched, which
    // `save` detects with `containsData`.
    const double first = val1_input->text().toDouble(&isNumber);
    if (!isNumber)
        return;

    // An empty or hidden second box gives 0, so "7" alone is read as 7 lb 0 oz or 7 ft 0 in.
    const int second = val2_input->text().toInt();
    if (record.isWeight() && isMetric())
        record.setWeightMetric(first);
    else if (record.isWeight())
        record.setWeightAmerican(int(first), second);
    else if (isMetric())
        record.setHeightMetric(first);
    else
        record.setHeightAmerican(int(first), second);
}

void NewMeasurementPopup::close()
{
    // The same popup is shown again next time, so values left here would reappear, perhaps under
    // the other type. The date needs no clearing because `personalise` overwrites it.
    val1_input->setText({});
    val2_input->setText({});
    VexelScene::instance->hideNewMeasurementPopup();
}

void NewMeasurementPopup::traceType(const QString& type)
{
    trace(type);
}
