/*
 * Shows the units page, whose texts come from a packaged file for the active language. Each load
 * ends in `settingsLoaded`, which fills the description and the toggle.
 */
#include "screens/setupassets/UnitsBlob.h"

#include "screens/setupassets/SettingsTexts.h"
#include "screens/setupassets/UnitsToggle.h"
#include "ui/Theme.h"

namespace {

constexpr auto kTitle = "MJERNE JEDINICE";
constexpr double kContentOffset = -200;
constexpr double kColumnWidth = 800;

} // namespace

UnitsBlob::UnitsBlob(ExtendedScreen*)
    : SetupBlob(translated(kTitle))
    , description(addDescription(" ", px(kContentOffset) + px(10), px(90)))
{
    moveHeading(px(kContentOffset));
}

void UnitsBlob::loadSettingsInfo()
{
    file.loadOrCroatian(StateMachine::app_language, SettingsTexts::FILE_NAME,
                        [this](const QString& json) { settingsLoaded(SettingsTexts::fromJson(json)); });
}

void UnitsBlob::updateLanguage()
{
    title->setText(translated(kTitle));
    loadSettingsInfo();
}

void UnitsBlob::settingsLoaded(const SettingsTexts& texts)
{
    description->setText(texts.units);
    // Created by the first load only; later loads relabel the same toggle, so it keeps its side.
    if (!toggle)
        toggle = add<UnitsToggle>(texts);
    toggle->updateLanguage(texts.metric, texts.american);
    // New labels change the toggle's width, so centring comes after them.
    toggle->setPosition(px(kContentOffset) + centredX(toggle, scaled(kColumnWidth)), px(256));
}
