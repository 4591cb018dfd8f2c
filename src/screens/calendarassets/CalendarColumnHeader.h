#pragma once

#include "platform/display/Sprite.h"

/// The title cell above one column. It takes no touches.
class CalendarColumnHeader : public Sprite {
public:
    /// In design units.
    static constexpr double HEIGHT = 140;

    explicit CalendarColumnHeader(const QString& title);
};
