#include "ui/TextInputBox.h"

#include "ui/Theme.h"

namespace {

/// Dark enough to tell the day box from the month box, pale enough not to pass for an entry.
constexpr QRgb kPromptGrey = 0xAAAAAA;

} // namespace

TextInputBox::TextInputBox(const Scale9Textures& textures, double sirina, double visina,
                           const QString& prompt, const QString& typical_text)
    : input(add<TextInput>(boldField(55, kBlack), boldField(52, kPromptGrey)))
{
    auto* frame = new Scale9Image(textures);
    frame->setSize(sirina, visina);
    addChildAt(frame, 0);

    constexpr double kIndent = 5;
    input->setX(kIndent);
    input->setSize(sirina - kIndent, visina);
    // The text starts 13 design units from the edge on every screen, which leaves room for "MM".
    input->setPadding({std::max(0.0, px(13) - kIndent), 0, double(px(4)), 0});
    input->setPrompt(prompt);
    input->setTypicalText(typical_text.size() > 1 ? typical_text : prompt);

    if (prompt.size() < 5)
        setRestrictions(int(prompt.size()), "0-9");
    else
        setRestrictions(prompt.contains("e-mail") ? 40 : 13);
    addEventListener(Event::SELECT, this, &TextInputBox::setFocus);
}

void TextInputBox::setRestrictions(int max, const QString& allowed)
{
    input->setMaxChars(max);
    if (!allowed.isEmpty())
        input->setRestrict(allowed);
}
