/*
 * Stores the tapped post's URL before its screen is requested, and lets rows differ in height.
 */
#include "styledcontrols/BabyList.h"

#include "platform/device/DebugConsole.h"
#include "ui/Request.h"

BabyList::BabyList()
{
    setVariableRowHeights(true);
}

QString BabyList::handOverSelection()
{
    StateMachine::post_url = selectedItem()->url;
    trace(StateMachine::post_url);
    return Request::SHOW_POST;
}
