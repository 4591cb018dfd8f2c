/*
 * Keeps listeners sorted by falling priority and calls those whose type matches the event.
 * Removal, or the owner's death, only leaves an entry without an owner, which is skipped until the
 * next `add` sweeps it out.
 */
#include "platform/events/EventDispatcher.h"

#include <QVarLengthArray>

#include <algorithm>

bool EventDispatcher::hasEventListener(const QString& type) const
{
    return std::ranges::any_of(listeners,
                               [&](const auto& each) { return each->owner && each->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event)
{
    // The route is fixed first: a listener may take the target out of the tree.
    QVarLengthArray<QPointer<EventDispatcher>, 16> route;
    for (EventDispatcher* stop = this; stop; stop = event.bubbles ? stop->bubbleTarget() : nullptr)
        route.append(stop);

    for (const auto& stop : route) {
        // Set anew at each stop: if a listener has destroyed the target, this becomes null, and
        // the event still visits the surviving parents.
        event.target = route.front();
        if (stop)
            stop->callListeners(event);
    }
}

void EventDispatcher::add(Listener listener)
{
    std::erase_if(listeners, [](const auto& each) { return !each->owner; });
    const auto isSame = [&](const auto& each) {
        return each->owner == listener.owner && each->type == listener.type
            && each->identity == listener.identity;
    };
    // Lambdas have an empty identity, so they are never taken for duplicates.
    if (!listener.identity.isEmpty() && std::ranges::any_of(listeners, isSame))
        return;

    // Equal priorities keep their order: a new 0 among 5, 0, -1 goes just before the -1.
    const auto place =
        std::ranges::find_if(listeners, [&](const auto& each) { return each->priority < listener.priority; });
    listeners.insert(place, std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::remove(const QString& type, const QObject* owner, const QByteArray& identity)
{
    // Losing its owner ends a listener, also for a dispatch that is under way.
    for (const auto& each : listeners) {
        if (each->owner == owner && each->type == type && (identity.isEmpty() || each->identity == identity))
            each->owner.clear();
    }
}

void EventDispatcher::callListeners(Event& event)
{
    // A copy, because a listener may change the list. Those added meanwhile wait for the next
    // event, and shared ownership keeps swept ones alive.
    QVarLengthArray<std::shared_ptr<Listener>, 4> due;
    for (const auto& each : listeners) {
        if (each->type == event.type)
            due.append(each);
    }

    const QPointer<EventDispatcher> self(this);
    for (const auto& each : due) {
        if (!self)
            return;
        if (!each->owner)
            continue;
        // Cleared before the call, so that a dispatch from inside the listener cannot call it
        // again.
        if (each->once)
            each->owner.clear();
        each->call(event);
    }
}
