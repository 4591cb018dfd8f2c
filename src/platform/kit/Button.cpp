/*
 * A button wraps one text child, a Label or a TextField. The casts in the private constructor
 * leave one of the two pointers null, and the other methods choose by bitmapText. A new label text
 * leads to a new measurement and layout, and draw centres the text in the padded box.
 */
#include "platform/kit/Button.h"

#include "platform/display/TouchEvent.h"

#include <cmath>

Button::Button(const BitmapTextFormat& format)
    : Button(new Label(format))
{
}

Button::Button(const TextFieldFormat& format)
    : Button(new TextField(format))
{
}

Button::Button(DisplayObject* renderer)
    : bitmapText(dynamic_cast<Label*>(renderer))
    , vectorText(dynamic_cast<TextField*>(renderer))
{
    addChild(renderer);
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
}

QString Button::label() const
{
    return bitmapText ? bitmapText->text() : vectorText->text();
}

void Button::setLabel(const QString& text)
{
    if (bitmapText)
        bitmapText->setText(text);
    else
        vectorText->setText(text);
    measureChanged();
}

void Button::draw()
{
    const QRectF box = localBounds().marginsRemoved(padding());
    // The cap may cut the label short. measure asks for naturalWidth, which the cut leaves alone,
    // so a narrowed button can still grow back.
    if (bitmapText)
        bitmapText->setMaxWidth(box.width());
    // The background skin goes in at index 0, so the text stays the last child.
    DisplayObject* text = displayChildren().back();
    text->setPosition(std::round(box.center().x() - text->width() / 2),
                      std::round(box.center().y() - text->height() / 2));
}

QSizeF Button::measure() const
{
    const QSizeF text =
        bitmapText ? QSizeF(bitmapText->naturalWidth(), bitmapText->height()) : vectorText->bounds().size();
    return text.grownBy(padding());
}

void Button::onTouch(TouchEvent& event)
{
    if (event.touch.isReleasedOn(*this))
        dispatchEventWith(Event::TRIGGERED);
}
