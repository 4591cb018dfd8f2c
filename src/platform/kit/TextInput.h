#pragma once

#include "platform/kit/Control.h"
#include "platform/kit/TextField.h"

class QRegularExpressionValidator;
class TouchEvent;

/// One line of editable text, with a prompt while it is empty. Sends `Event::CHANGE` on every change,
/// typed or set.
class TextInput : public Control {
public:
    TextInput(const TextFieldFormat& textFormat, const TextFieldFormat& promptFormat);

    QString text() const { return editor->get("text").toString(); }
    void setText(const QString& text) { editor->set("text", text); }
    QString prompt() const { return promptField->text(); }
    void setPrompt(const QString& text);
    /// The sample by which the input measures its natural size.
    void setTypicalText(const QString& text);

    /// 0 means no limit.
    void setMaxChars(int count);
    /// The characters that may be typed, singly or as ranges: "0-9." Empty allows all. Digits alone, with
    /// or without the point, also ask for a numeric keyboard. Where the point is allowed and the comma is
    /// not, a comma is taken as a point.
    void setRestrict(const QString& allowed);

    void setFocus();
    bool hasFocus() const;

protected:
    void draw() override;
    QSizeF measure() const override;

private:
    void onTouch(TouchEvent& event);

    TextField* promptField;
    StockItem* editor;
    QRegularExpressionValidator* validator;
    TextFieldFormat format;
    QString typicalText;
};
