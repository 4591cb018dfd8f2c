#pragma once

#include "core/SlideSettings.h"

#include <QObject>

#include <functional>

/// The screen navigator, as the logic sees it.
class Navigation {
public:
    virtual ~Navigation() = default;

    virtual QString activeScreenID() const = 0;
    /// Calls the listener after each change of screen, for as long as its owner lives.
    virtual void addChangeListener(QObject* owner, std::function<void()> listener) = 0;
    /// Makes the slide the navigator's transition. The slide stays the navigator's to delete.
    virtual SlideSettings* createSlideTransition() = 0;
};
