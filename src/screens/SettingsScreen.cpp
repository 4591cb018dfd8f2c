/*
 * Creates the lasting controls once, then stacks them with the texts in a scrolling column
 * whenever the texts are loaded. The slide-in fills the profile and starts the loading, whose
 * callback passes the parsed texts to `showSections`. That empties the container and builds it
 * from the top down, each helper returning the bottom edge from which the next piece is measured.
 * The profile and the two buttons are put back at every rebuild, while the language choice and the
 * units toggle are made anew.
 */
#include "screens/SettingsScreen.h"

#include "platform/device/DebugConsole.h"
#include "screens/setupassets/BabyInfo.h"
#include "screens/setupassets/EmailBlob.h"
#include "screens/setupassets/LanguageChoice.h"
#include "screens/setupassets/SettingsTexts.h"
#include "screens/setupassets/UnitsToggle.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/BabyButton.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/Request.h"
#include "ui/Theme.h"

void SettingsScreen::initialize()
{
    container = add<ExtendedScrollContainer>();
    header = add<BabyHeader>(Request::SHOW_MAIN_MENU);
    header->setTitle(translated("POSTAVKE"));

    instructionsButton = makeButton(translated("UPUTE BTN"), Request::SHOW_INSTRUCTIONS);
    termsButton = makeButton(translated("UVJETI BTN"), Request::SHOW_EULA);
    profile = make<BabyInfo>(this);
    // A profile 500 wide on a screen of 1080 starts at 540 - 120 = 420.
    profile->setX(int(width() * 0.5 - profile->width() * 0.24));
    make<EmailBlob>(this)->setX(profile->x());

    afterSlideIn(&SettingsScreen::onSlideIn);
}

void SettingsScreen::draw()
{
    fillBelow(header, container);
    centre(instructionsButton);
    centre(termsButton);
}

void SettingsScreen::loadSettingsInfo()
{
    container->scrollToPosition(0, 1);
    file.loadOrCroatian(StateMachine::app_language, SettingsTexts::FILE_NAME,
                        [this](const QString& json) { showSections(SettingsTexts::fromJson(json)); });
}

void SettingsScreen::doTransitionOut()
{
    // Without their listeners, the buttons cannot ask for another screen while this one is
    // leaving.
    for (BabyButton* button : {instructionsButton, termsButton})
        button->removeEventListener(Event::TRIGGERED, this);
    // An incomplete profile is passed over, so what was stored before remains.
    if (profile->is_completed)
        StateMachine::updateBabyInfo(profile->baby_birthday, profile->baby_name, profile->baby_gender);
    ExtendedScreen::doTransitionOut();
}

BabyButton* SettingsScreen::makeButton(const QString& label, const QString& request)
{
    auto* button = make<BabyButton>(label, 600);
    // `request` is captured by value, since the parameter is a reference and the tap comes long
    // after this call.
    button->addEventListener(Event::TRIGGERED, this, [this, request] {
        StateMachine::setTransitionEffects(SlideSettings::USUAL_TIME, SlideSettings::DIRECTION_LEFT);
        dispatchEventWith(request, true);
    });
    return button;
}

void SettingsScreen::onSlideIn()
{
    // Filled before the sections can be built, as `showControl` measures the profile's height.
    profile->fillWithExistingData();
    loadSettingsInfo();
}

void SettingsScreen::showSections(const SettingsTexts& texts)
{
    // Walks a copy, because removing a child changes the container's own list.
    for (DisplayObject* earlier : std::vector(container->contentChildren()))
        earlier->removeFromParent();
    // Added first, so it runs behind the icons. Its height stays 0 until the last section is
    // placed.
    auto* thread = addVerticalLine(container, 0);
    thread->setPosition(px(90), px(110));

    auto* languages = make<LanguageChoice>();
    languages->setX(px(355));
    languages->markCurrentLanguage();

    auto* units = make<UnitsToggle>(texts);
    units->toggle->addEventListener(Event::CHANGE, this,
                                    [units] { trace("toggle.isSelected changed to:", units->position); });
    centre(units);

    // Each piece hangs from the one above it, whose height depends on the language.
    double y = showExplanation(texts.language, px(60));
    y = showControl(languages, y + px(60));
    y = showExplanation(texts.settings, y + px(60));
    y = showControl(profile, y + px(110));
    y = showExplanation(texts.units, y + px(100));
    y = showControl(units, y + px(90));
    y = showExplanation(texts.info, y + px(90));
    y = showControl(instructionsButton, y + px(80));
    y = showControl(termsButton, y + px(70));
    // The line starts 110 units down, so it ends 140 units below the terms button.
    thread->setHeight(y + px(30));
}

double SettingsScreen::showExplanation(const QString& text, double y)
{
    addPicture(container, foodDetailSprite("food-details-icon-info"))->setPosition(px(50), y);
    auto* label = container->add<Label>(regular(36), text);
    label->setWrapWidth(px(870));
    label->setPosition(px(155), y + px(22));
    // The text's edge counts here, not that of the icon beside it.
    return label->bounds().bottom();
}

double SettingsScreen::showControl(DisplayObject* control, double y)
{
    control->setY(y);
    container->addChild(control);
    // Cut to whole pixels: a control 80 high at 100.5 gives 180.
    return int(y + control->height());
}

void SettingsScreen::centre(DisplayObject* control) const
{
    control->setX(centredX(control, width()));
}
