/*
 * Puts a language's name over a white quad, with a line along the bottom edge as the row's
 * separator.
 */
#include "screens/setupassets/LanguageButton.h"

#include "ui/Theme.h"

LanguageButton::LanguageButton(const QString& language)
{
    const auto* background = add<Quad>(px(400), px(90), kWhite);
    addHorizontalLine(this, scaled(400))->setY(background->height() - 1);
    label = add<Label>(bold(40, kInk), language);
    label->setPosition(px(3), px(23));
}
