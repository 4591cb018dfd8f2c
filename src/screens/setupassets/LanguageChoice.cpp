/*
 * Lists the languages as rows and shows the current one at full opacity, the others at 0.2. A tap
 * fades the marks over, makes the language active and then follows one of two paths, depending on
 * whether there is a wizard. On the settings, the main menu comes only after the local data has
 * loaded again.
 */
#include "screens/setupassets/LanguageChoice.h"

#include "core/DataManager.h"
#include "platform/display/Tweener.h"
#include "screens/SetupScreen.h"
#include "screens/setupassets/LanguageButton.h"
#include "ui/ImageButton.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

namespace {

bool isOnSettings()
{
    return StateMachine::active_screen_ID == ScreenId::SETTINGS;
}

} // namespace

LanguageChoice::LanguageChoice(SetupScreen* wizard)
    : SetupBlob("CHOOSE LANGUAGE")
    , wizard(wizard)
{
    for (const QString& language : StateMachine::LANGUAGES) {
        auto* row = add<LanguageButton>(language);
        // `rows` does not hold this row yet, so the first stands at 120 design units, the second
        // at 220.
        row->setPosition(px(kIndent), px(100.0 * double(rows.size())) + px(120));
        row->addEventListener(Event::SELECT, this, [this, language] { onLanguageSelected(language); });
        rows.push_back(row);
    }
}

void LanguageChoice::markCurrentLanguage()
{
    mark(StateMachine::app_language, 0);
}

// `chosen_language` changes only if a row's label equals the language; otherwise all rows are
// dimmed and it keeps its value.
void LanguageChoice::mark(const QString& language, double seconds)
{
    for (LanguageButton* row : rows) {
        const bool isChosen = row->label->text() == language;
        Tweener::addTween(row, {.alpha = isChosen ? 1 : 0.2, .time = seconds});
        if (isChosen)
            chosen_language = language;
    }
}

void LanguageChoice::onLanguageSelected(const QString& language)
{
    mark(language, 1);
    StateMachine::selectLanguage(language);
    if (wizard && !wizard->next->isVisible())
        wizard->bringInNext(0.2);
    else if (!wizard && isOnSettings())
        reloadContent();
}

void LanguageChoice::reloadContent()
{
    // Listening comes before loading, so the event cannot be missed however soon it is sent.
    DataManager::addEventListener(DataManagerEvent::LOCAL_DATA_LOADED, this,
                                  &LanguageChoice::onLocalDataLoaded);
    DataManager::loadAllLocalData();
    // Long ago, so that the news are fetched again, in the new language.
    StateMachine::post_list_loaded_timestamp = QDate(2015, 2, 1).startOfDay();
}

void LanguageChoice::onLocalDataLoaded()
{
    DataManager::removeEventListener(DataManagerEvent::LOCAL_DATA_LOADED, this);
    // The user may have left the settings during loading and must not be pulled to the main menu.
    if (!isOnSettings())
        return;
    // The settings store an edited profile only when the slide waits for them.
    StateMachine::transition->old_screen_transition_matters = true;
    VexelScene::navigator->showScreen(ScreenId::MAIN_MENU);
}
