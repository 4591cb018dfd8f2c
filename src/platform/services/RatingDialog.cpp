/*
 * Builds a dialog on the current stage, waits for one answer and reports it as an event.
 * `showDialog` builds it and starts listening for the back key; each button and that key lead to
 * `answer`, which takes everything down again. The `dialog` pointer doubles as the sign that one
 * is open. Texts are read while building, so later changes show only in the next dialog.
 */
#include "platform/services/RatingDialog.h"

#include "platform/device/Device.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/kit/Button.h"

#include <cmath>

RatingDialog::RatingDialog(QString boldFace, QString regularFace)
    : boldFace(std::move(boldFace))
    , regularFace(std::move(regularFace))
{
}

void RatingDialog::showDialog()
{
    // A second request while the dialog is open does nothing and sends no event.
    if (dialog || !Stage::current())
        return;
    build();
    Device::events().addEventListener(
        KeyboardEvent::KEY_DOWN, dialog.data(), [this](KeyboardEvent& event) { onKeyDown(event); }, 1);
    dispatchEventWith(DIALOG_DISPLAYED);
}

void RatingDialog::build()
{
    Stage& stage = *Stage::current();
    // Sizes are given for a stage 1080 wide: on one of 720, 860 becomes 573. Rounding keeps edges
    // on whole pixels.
    const auto px = [&](double design) { return std::round(design * stage.stageWidth() / 1080); };
    const double width = px(860);
    const double margin = px(60);

    dialog = stage.add<Control>();
    dialog->setSize(stage.stageWidth(), stage.stageHeight());
    dialog->add<Quad>(stage.stageWidth(), stage.stageHeight(), 0x000000)->setAlpha(0.5);
    auto* panel = dialog->add<Sprite>();
    // The height stays 0 until the texts have wrapped and the buttons are stacked; `y` then holds
    // the total.
    auto* paper = panel->add<Quad>(width, 0);

    double y = margin;
    const auto addText = [&](const TextFieldFormat& format, const QString& text, double gapBelow) {
        auto* field = panel->add<TextField>(format, text);
        field->set("lineHeight", 1.2);
        // Must come before the height is read below, since wrapping decides how many lines there
        // are.
        field->setWrapWidth(width - 2 * margin);
        field->setPosition(margin, y);
        y += field->height() + gapBelow;
    };
    addText({boldFace, px(52), 0x343434}, title, px(30));
    addText({regularFace, px(42), 0x343434}, message, margin);

    const auto addButton = [&](const QString& face, const QString& label, const QString& result) {
        panel->add<Quad>(width, 1, 0xE6E6E6)->setY(y);
        auto* button = panel->add<Button>(TextFieldFormat{face, px(44), 0x343434});
        button->setLabel(label);
        button->setSize(width, px(140));
        button->setY(y);
        // The result is captured by value, as the button outlives this call.
        button->addEventListener(Event::TRIGGERED, this, [this, result] { answer(result); });
        y += button->height();
    };
    addButton(boldFace, rate_label, SELECTED_RATE);
    addButton(regularFace, later_label, SELECTED_LATER);
    addButton(regularFace, decline_label, SELECTED_DECLINE);

    paper->setHeight(y);
    panel->setPosition(std::round((stage.stageWidth() - width) / 2),
                       std::round((stage.stageHeight() - y) / 2));
}

void RatingDialog::answer(const QString& result)
{
    // The listener was registered under the dialog, so it has to go while the pointer still names
    // it.
    Device::events().removeEventListener(KeyboardEvent::KEY_DOWN, dialog);
    // Cleared before the result is sent, so that a listener may call `showDialog` again at once.
    std::exchange(dialog, nullptr)->dispose();
    if (result == SELECTED_RATE)
        Device::openInBrowser(storePage());
    dispatchEventWith(result);
}

void RatingDialog::onKeyDown(KeyboardEvent& event)
{
    if (event.key != KeyboardEvent::Key::Back)
        return;
    // The key is used up here and must not also have its usual effect.
    event.preventDefault();
    answer(DIALOG_CANCELLED);
}
