#pragma once

#include "platform/events/Event.h"

/// A press of one of the device's own keys, announced on `Device::events()`.
class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");

    enum class Key { Back, Menu, Search, Other };

    explicit KeyboardEvent(Key key)
        : Event(KEY_DOWN, false, true)
        , key(key)
    {
    }

    /// Keeps the system from acting on the key as well.
    void preventDefault() { prevented = true; }
    bool isDefaultPrevented() const { return prevented; }

    Key key;

private:
    bool prevented = false;
};
