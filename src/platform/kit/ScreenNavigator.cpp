/*
 * Swaps one screen for another in steps that may overlap. `showScreen` detaches the old screen,
 * builds the new one and starts the transition; `completeChange` disposes of the old one once that
 * is over. `changeCount` numbers the changes, so that an overtaken one can be told apart.
 */
#include "platform/kit/ScreenNavigator.h"

#include "platform/display/Stage.h"
#include "platform/display/StockItem.h"

void ScreenNavigator::showScreen(const QString& id)
{
    if (id == activeScreenID() || !items.contains(id))
        return;

    const int change = ++changeCount;
    // `leaveActiveScreen` overwrites `leaving`, so the screen of an unfinished change is kept here
    // to be disposed of.
    const QPointer<Screen> abandoned = leaving;
    leaveActiveScreen();
    enter(id);

    isChanging = true;
    isStarting = true;
    endedAtOnce = !transition;
    if (transition) {
        transition(leaving, active, [self = QPointer(this), change] {
            // A late call from an overtaken transition must not dispose of the screen that is
            // leaving now.
            if (self && self->changeCount == change)
                self->completeChange();
        });
    }
    isStarting = false;
    if (abandoned)
        abandoned->dispose();

    dispatchEventWith(Event::CHANGE);
    // A listener to the change may have asked for yet another screen, and then this change is no
    // longer the one to complete.
    if (endedAtOnce && changeCount == change)
        completeChange();
}

QSizeF ScreenNavigator::measure() const
{
    return stage() ? QSizeF(stage()->stageWidth(), stage()->stageHeight()) : QSizeF(0, 0);
}

void ScreenNavigator::leaveActiveScreen()
{
    leaving = active;
    if (!leaving)
        return;
    leaving->setTouchable(false);
    if (stage() && leaving->contains(stage()->focus()))
        stage()->setFocus(nullptr);
    removeEventListener(TRANSITION_COMPLETE, leaving);
    for (const QString& request : items[leaving->screenID()].requests.keys())
        leaving->removeEventListener(request, this);
}

void ScreenNavigator::enter(const QString& id)
{
    const ScreenNavigatorItem& item = items[id];
    active = item.create();
    active->navigator = this;
    active->id = id;
    active->setSize(width(), height());
    for (const auto& [request, target] : item.requests.asKeyValueRange())
        active->addEventListener(request, this, [this, target = target] { showScreen(target); });
    addChild(active);
    active->validate();
}

void ScreenNavigator::completeChange()
{
    // The change notice always comes first, also when the transition takes no time.
    endedAtOnce = isStarting;
    // A transition that finishes inside its own call is just noted here; `showScreen` calls again
    // later.
    if (isStarting)
        return;
    isChanging = false;
    if (leaving)
        std::exchange(leaving, nullptr)->dispose();
    dispatchEventWith(TRANSITION_COMPLETE);
}
