#include "screens/EulaScreen.h"

#include "ui/Request.h"
#include "ui/Theme.h"

TextScreen::Page EulaScreen::page() const
{
    // The terms come before the choice of a language, and are in English until then.
    const bool hasLanguage = !StateMachine::app_language.isEmpty();
    return {.backRequest = {},
            .title = hasLanguage ? translated("UVJETI KORIŠTENJA header") : "TERMS AND CONDITIONS",
            .language = hasLanguage ? StateMachine::app_language : StateMachine::LANG_EN,
            .fileName = "eula.txt",
            .buttonLabel = hasLanguage ? translated("I ACCEPT BTN") : "I ACCEPT",
            .tracesFallback = true};
}

void EulaScreen::onButton()
{
    StateMachine::acceptEula();
    dispatchEventWith(StateMachine::setup_completed ? Request::SHOW_MAIN_MENU : Request::SHOW_SETUP, true);
}
