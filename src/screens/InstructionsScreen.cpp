/*
 * Supplies the text page with its instructions and handles its button, which leads to the same
 * place as the back request.
 */
#include "screens/InstructionsScreen.h"

#include "ui/Request.h"
#include "ui/Theme.h"

TextScreen::Page InstructionsScreen::page() const
{
    return {.backRequest = Request::SHOW_SETTINGS,
            .title = translated("UPUTE ZA KORIŠTENJE"),
            .language = StateMachine::app_language,
            .fileName = "instructions.txt",
            .buttonLabel = translated("OK BTN"),
            .tracesFallback = false};
}

void InstructionsScreen::onButton()
{
    // Set before the request goes out, so that the slide it starts moves to the right, as a way
    // back.
    StateMachine::setTransitionEffects(SlideSettings::USUAL_TIME, SlideSettings::DIRECTION_RIGHT);
    dispatchEventWith(Request::SHOW_SETTINGS, true);
}
