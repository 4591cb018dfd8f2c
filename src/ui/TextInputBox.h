#pragma once

#include "platform/kit/Scale9Image.h"
#include "platform/kit/TextInput.h"
#include "ui/TouchableButton.h"

/// A framed line of text, whose limits follow from the prompt that it is built with: a prompt of up to
/// four characters stands for that many digits, one with "e-mail" in it for 40 characters, any other for 13.
class TextInputBox : public TouchableButton {
public:
    /// `sirina` and `visina` are its width and height in pixels.
    TextInputBox(const Scale9Textures& textures, double sirina, double visina, const QString& prompt = {},
                 const QString& typical_text = {});

    void setFocus() { input->setFocus(); }
    /// Replaces the prompt; the limits stay.
    void updateText(const QString& prompt) { input->setPrompt(prompt); }
    QString text() const { return input->text(); }
    void setText(const QString& text) { input->setText(text); }
    /// Without `allowed`, the allowed characters stay as they are.
    void setRestrictions(int max, const QString& allowed = {});

    TextInput* const input;
};
