#pragma once

#include "platform/kit/Control.h"
#include "platform/kit/Label.h"
#include "platform/kit/TextField.h"

class TouchEvent;

/// A push button: a label centred on a skin. Sends `Event::TRIGGERED` when a press is released on it,
/// unless that touch has become a drag of a scroller.
class Button : public Control {
public:
    explicit Button(const BitmapTextFormat& format = {});
    explicit Button(const TextFieldFormat& format);

    QString label() const;
    void setLabel(const QString& text);

protected:
    void draw() override;
    QSizeF measure() const override;

private:
    explicit Button(DisplayObject* renderer);

    void onTouch(TouchEvent& event);

    /// One of the two writes the label.
    Label* bitmapText;
    TextField* vectorText;
};
