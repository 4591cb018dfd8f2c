#pragma once

#include "platform/kit/Control.h"

class ScreenNavigator;

/// One page of a `ScreenNavigator`, which makes it anew for each visit and gives it its own size.
class Screen : public Control {
public:
    /// Both are set before `initialize`.
    ScreenNavigator* owner() const { return navigator; }
    const QString& screenID() const { return id; }

private:
    friend class ScreenNavigator;

    ScreenNavigator* navigator = nullptr;
    QString id;
};
