#pragma once

#include "platform/kit/Screen.h"

#include <QHash>

/// How to make a screen, and which screen each of its requests leads to.
struct ScreenNavigatorItem {
    std::function<Screen*()> create;
    QHash<QString, QString> requests;
};

/// Shows one screen at a time, filling the stage.
///
/// A change builds the new screen, starts the transition, sends `Event::CHANGE`, and when the transition
/// is over drops the old screen and sends `TRANSITION_COMPLETE`. From the start of a change the old screen
/// takes no touches, its requests go unheard and it hears no more from the navigator.
class ScreenNavigator : public Control {
public:
    static inline const QString TRANSITION_COMPLETE = QStringLiteral("transitionComplete");

    /// Given the old screen (null for the first), the new one, and what to call when it is done.
    using Transition = std::function<void(Screen*, Screen*, std::function<void()>)>;

    void addScreen(const QString& id, ScreenNavigatorItem item) { items.insert(id, std::move(item)); }
    void setTransition(Transition function) { transition = std::move(function); }

    /// Asking for the screen already shown changes nothing. A change still under way is abandoned, and
    /// the screen that it was leaving is dropped.
    void showScreen(const QString& id);

    Screen* activeScreen() const { return active; }
    QString activeScreenID() const { return active ? active->screenID() : QString(); }
    bool isTransitionActive() const { return isChanging; }

protected:
    QSizeF measure() const override;

private:
    void leaveActiveScreen();
    void enter(const QString& id);
    void completeChange();

    QHash<QString, ScreenNavigatorItem> items;
    Transition transition;
    QPointer<Screen> active;
    QPointer<Screen> leaving;
    int changeCount = 0;
    bool isChanging = false;
    bool isStarting = false;
    bool endedAtOnce = false;
};
