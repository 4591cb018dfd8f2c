/*
 * Builds the contact form from a heading, a description and an address box. Each text comes from a
 * key that updateLanguage() translates again, so a change of language needs no new form.
 */
#include "screens/setupassets/EmailBlob.h"

#include "ui/TextInputBox.h"
#include "ui/Theme.h"

namespace {

constexpr auto kTitle = "KONTAKT:";
constexpr auto kDescription = "kontakt opis";
constexpr auto kPrompt = "e-mail adresa";
// Negative, so that the description and the box start to the left of the blob's own origin.
constexpr double kLeft = -180;

} // namespace

EmailBlob::EmailBlob(ExtendedScreen*)
    : SetupBlob(translated(kTitle))
    , sq_email(add<TextInputBox>(textBoxFrame(), px(780), px(90), translated(kPrompt),
                                 translated("ime.prezime@domena.com")))
    , description(addDescription(translated(kDescription), px(kLeft), px(90)))
{
    moveHeading(px(40));
    sq_email->setPosition(px(kLeft), px(250));
}

void EmailBlob::updateLanguage()
{
    title->setText(translated(kTitle));
    description->setText(translated(kDescription));
    sq_email->updateText(translated(kPrompt));
}
