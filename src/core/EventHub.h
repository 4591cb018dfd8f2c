#pragma once

#include "platform/events/EventDispatcher.h"

/// Gives a static service its own dispatcher, made at the first subscription, for events of the class
/// `Notice`. Listeners are as for `EventDispatcher`: each names an owner and ends with it.
template <typename Notice>
class EventHub {
public:
    EventHub() = delete;

    template <typename Owner, typename Handler>
    static void addEventListener(const QString& type, Owner* owner, Handler handler, int priority = 0)
    {
        if (!disp)
            disp = std::make_unique<EventDispatcher>();
        disp->addEventListener(type, owner, handler, priority);
    }

    /// Ends the owner's subscriptions to that type: all of them, or that of the member function named.
    template <typename... Handler>
    static void removeEventListener(const QString& type, const QObject* owner, Handler... handler)
    {
        if (disp)
            disp->removeEventListener(type, owner, handler...);
    }

    static void dispatchEvent(Notice event)
    {
        if (disp)
            disp->dispatchEvent(event);
    }

protected:
    static inline std::unique_ptr<EventDispatcher> disp;
};
