/*
 * Collects the profile in public fields as the user edits. A change in the date or name boxes
 * leads to checkForCompletion(), which copies both values once they are complete and, in the
 * wizard, fades the Next arrow in or out. The sex takes another path: toggleGender() stores it at
 * once and it has no part in completeness, because one of the two is always chosen.
 */
#include "screens/setupassets/BabyInfo.h"

#include "core/BabyUtilities.h"
#include "platform/display/Tweener.h"
#include "screens/SetupScreen.h"
#include "ui/DateBoxes.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"

namespace {

constexpr auto kTitle = "INFORMACIJE O BEBI";
constexpr auto kNamePrompt = "BEBINO IME";

struct Caption {
    const char* key;
    double y;
};
// In the order of `captions`, which must have the same number of elements.
constexpr Caption kCaptions[] = {{"ROĐENDAN:", 120}, {"IME:", 270}, {"SPOL:", 420}};

} // namespace

BabyInfo::BabyInfo(ExtendedScreen* owner)
    : SetupBlob(translated(kTitle))
    , wizard(dynamic_cast<SetupScreen*>(owner))
    , dateBoxes(add<DateBoxes>(210, 26))
    , sq_name(add<TextInputBox>(textBoxFrame(), px(490), px(90), translated(kNamePrompt),
                                translated("OVDJE UPIŠITE IME")))
{
    dateBoxes->setPosition(px(kIndent), px(100));
    dateBoxes->addEventListener(Event::CHANGE, this, &BabyInfo::checkForCompletion);
    sq_name->setPosition(px(kIndent), px(250));
    sq_name->input->addEventListener(Event::CHANGE, this, &BabyInfo::checkForCompletion);

    for (Label*& caption : captions)
        caption = add<Label>(bold(40, kTitleGrey, TextAlign::Right));
    // Needs the captions to exist already, since it sets the text of each.
    updateLanguage();

    boyIcon = addGenderIcon("menu-icon-male", StateMachine::GENDER_MALE);
    boyIcon->setPosition(px(100), px(400));
    girlIcon = addGenderIcon("menu-icon-female", StateMachine::GENDER_FEMALE);
    girlIcon->setPosition(px(210), px(405));
    // Has to follow both icons, because it changes the opacity of each.
    toggleGender(StateMachine::GENDER_FEMALE, 0);
}

void BabyInfo::fillWithExistingData()
{
    const QDate birthday = StateMachine::baby_birthday;
    sq_name->setText(StateMachine::baby_name);
    dateBoxes->setTexts(BabyUtilities::twoDigitNumber(birthday.day()),
                        BabyUtilities::twoDigitNumber(birthday.month()),
                        BabyUtilities::fourDigitNumber(birthday.year()));
    // A stored value other than the male one, even an empty one, selects the girl.
    const bool isBoy = StateMachine::baby_gender == StateMachine::GENDER_MALE;
    toggleGender(isBoy ? StateMachine::GENDER_MALE : StateMachine::GENDER_FEMALE, 0);
}

void BabyInfo::updateLanguage()
{
    title->setText(translated(kTitle));
    dateBoxes->updateLanguage();
    sq_name->updateText(translated(kNamePrompt));
    for (size_t i = 0; i < captions.size(); ++i) {
        captions[i]->setText(translated(kCaptions[i].key));
        // The text is set first because its width decides the position: each caption ends at 60,
        // so one 200 wide starts at -140 when the scale is 1.
        captions[i]->setPosition(px(60) - captions[i]->width(), px(kCaptions[i].y));
    }
}

ImageButton* BabyInfo::addGenderIcon(const QString& sprite, const QString& gender)
{
    auto* button = add<ImageButton>(mainMenuSprite(sprite));
    // The lambda outlives this call, so it keeps its own copy of `gender`.
    button->addEventListener(Event::SELECT, this, [this, gender] { toggleGender(gender, 0.3); });
    return button;
}

void BabyInfo::checkForCompletion()
{
    is_completed = dateBoxes->date().isValid() && !sq_name->text().isEmpty();
    // When a box becomes incomplete again, the fields keep their earlier values. A reader must
    // therefore look at `is_completed` first.
    if (is_completed) {
        baby_birthday = dateBoxes->date();
        baby_name = sq_name->text();
    }
    if (!wizard)
        return;

    if (is_completed) {
        Tweener::addTween(wizard->next,
                          {.x = SetupScreen::nextHomeX(),
                           .autoAlpha = 1,
                           .time = 0.3,
                           .delay = 0.2,
                           .easing = Easing::EaseOutCubic});
    } else if (wizard->next->isVisible()) {
        Tweener::addTween(wizard->next, {.autoAlpha = 0, .time = 0.3, .easing = Easing::EaseOutCubic});
    }
}

void BabyInfo::toggleGender(const QString& gender, double fadeSeconds)
{
    baby_gender = gender;
    const bool isBoy = gender == StateMachine::GENDER_MALE;
    // A tween of no length also ends a fade that is still dimming the icon.
    Tweener::addTween(isBoy ? boyIcon : girlIcon, {.alpha = 1});
    Tweener::addTween(isBoy ? girlIcon : boyIcon,
                      {.alpha = 0.1, .time = fadeSeconds, .easing = Easing::Linear});
}
