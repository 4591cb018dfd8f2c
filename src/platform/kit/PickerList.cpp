/*
 * Lets the user choose one of several rows from a list laid over the stage. A tap on the button
 * opens it; a tap on a row stores that row, relabels the button and closes the list again. `popUp`
 * records whether it is open, so opening twice or closing twice does nothing, and the back key is
 * listened for just between the two.
 */
#include "platform/kit/PickerList.h"

#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/kit/List.h"

#include <cmath>

namespace {

class PickerRow : public ItemRenderer<QString> {
public:
    PickerRow(const BitmapTextFormat& format, double margin)
        : label(add<Label>(format))
    {
        setPadding(margin);
        label->setPosition(margin, margin);
        addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
            if (event.touch.isReleasedOn(*this))
                select();
        });
    }

protected:
    void commitData() override { label->setText(data() ? *data() : QString()); }
    QSizeF measure() const override { return label->bounds().size().grownBy(padding()); }

private:
    Label* label;
};

} // namespace

PickerList::PickerList(const BitmapTextFormat& buttonFormat, PopUpStyle style, QStringList rows)
    : Button(buttonFormat)
    , style(std::move(style))
    , rows(std::move(rows))
{
    addEventListener(Event::TRIGGERED, this, &PickerList::open);
}

void PickerList::setSelectedIndex(int row)
{
    // A row outside the list, such as -1, shows the prompt.
    setLabel(rows.value(row, prompt));
    if (std::exchange(selected, row) != row)
        dispatchEventWith(Event::CHANGE);
}

void PickerList::setPrompt(const QString& text)
{
    prompt = text;
    setLabel(rows.value(selected, prompt));
}

void PickerList::removedFromStage()
{
    // The pop-up is a child of the stage, not of this button, so it would not leave together with
    // it.
    close();
    Button::removedFromStage();
}

void PickerList::open()
{
    if (popUp)
        return;
    // The pop-up covers the stage, so that a touch beside the rows reaches nothing but the pop-up.
    popUp = make<Control>();
    popUp->setSize(stage()->stageWidth(), stage()->stageHeight());
    popUp->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Ended && event.touch.target == popUp)
            close();
    });
    stage()->addChild(popUp);

    auto* list = popUp->add<List<QString>>();
    list->itemRendererFactory = [this] { return new PickerRow(style.rowFormat, style.rowPadding); };
    list->setBackgroundSkin(style.makeBackground());
    list->setPadding(style.padding);
    list->setDataProvider(rows);
    const QRectF room = popUp->localBounds().marginsRemoved(style.margins);
    // The list is filled first because its own height comes from its rows: 300 in a room of 800
    // stays 300, while 1200 is cut to 800 and scrolls.
    list->setSize(room.width(), std::min(list->height(), room.height()));
    list->setPosition(room.x(), std::round(room.center().y() - list->height() / 2));
    if (selected >= 0)
        list->scrollToRow(selected);
    // A tap on the row already selected sends no change, but still closes the pop-up.
    list->addEventListener(Event::TRIGGERED, this, [this, list] {
        setSelectedIndex(list->selectedIndex());
        close();
    });

    Device::events().addEventListener(KeyboardEvent::KEY_DOWN, this, &PickerList::onKeyDown, 1);
}

void PickerList::close()
{
    if (!popUp)
        return;
    Device::events().removeEventListener(KeyboardEvent::KEY_DOWN, this);
    // Cleared before the disposal, so that a nested call finds nothing left to close.
    std::exchange(popUp, nullptr)->dispose();
    dispatchEventWith(Event::CLOSE);
}

void PickerList::onKeyDown(KeyboardEvent& event)
{
    if (event.key != KeyboardEvent::Key::Back)
        return;
    event.preventDefault();
    close();
}
