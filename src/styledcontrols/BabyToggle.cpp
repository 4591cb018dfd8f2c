/*
 * Places a switch between two labels and keeps `position` in step with it. A change of the inner
 * switch updates `position` first and is then sent on as the toggle's own event. The labels'
 * widths decide the layout, so it is computed again whenever the texts change.
 */
#include "styledcontrols/BabyToggle.h"

#include "assets/EmbeddedPictures.h"
#include "platform/device/DebugConsole.h"
#include "ui/Theme.h"

BabyToggle::BabyToggle(const QString& startPosition, const QString& leftText, const QString& rightText)
    : toggle(add<ToggleSwitch>(ToggleButton_Bmp::texture().withScale(1 / StateMachine::screen_scale),
                               ToggleTrack_Bmp::texture().withScale(1 / StateMachine::screen_scale)))
    , leftLabel(add<Label>(bold(36), leftText))
    , rightLabel(add<Label>(bold(36), rightText))
{
    for (Label* label : {leftLabel, rightLabel})
        label->setY(int((toggle->height() - label->height()) / 2));
    arrange();

    // Done before the listener is added, so the starting side sends no change from this toggle. An
    // empty position means left.
    if (!startPosition.isEmpty() && startPosition != POSITION_LEFT) {
        toggle->setSelected(true);
        position = POSITION_RIGHT;
    }
    toggle->addEventListener(Event::CHANGE, this, [this] {
        position = toggle->isSelected() ? POSITION_RIGHT : POSITION_LEFT;
        dispatchEventWith(Event::CHANGE);
    });
}

void BabyToggle::updateLanguage(const QString& leftText, const QString& rightText)
{
    trace("TOGGLE SWITCH: update Language");
    leftLabel->setText(leftText);
    rightLabel->setText(rightText);
    arrange();
}

void BabyToggle::arrange()
{
    // The switch must move before the right label, which is placed from the switch's new edge.
    toggle->setX(int(leftLabel->width() + scaled(30)));
    rightLabel->setX(int(toggle->bounds().right() + scaled(30)));
}
