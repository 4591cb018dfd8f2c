/*
 * Checks in which order a dispatcher calls the listeners of an event, how often it holds the same
 * one, and when it lets them go.
 */
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

struct Counter : QObject {
    void count() { ++calls; }
    int calls = 0;
};

TEST(EventDispatcherTest, CallsListenersByPriorityThenInOrderOfSubscription)
{
    EventDispatcher hub;
    std::string order;
    hub.addEventListener("go", &hub, [&] { order += 'a'; });
    hub.addEventListener("other", &hub, [&] { order += 'x'; });
    hub.addOnceListener("go", &hub, [&](Event& event) { order += event.target == &hub ? 'b' : '?'; });
    hub.addEventListener(
        "go", &hub, [&] { order += 'c'; }, 1);
    hub.dispatchEventWith("go");
    hub.dispatchEventWith("go");
    // The listener with priority 1 goes before the two at the default. The once listener is gone
    // by the second dispatch, so "cab" is followed by "ca".
    EXPECT_EQ(order, "cabca");
}

TEST(EventDispatcherTest, HoldsAMemberFunctionOnceAndDropsItWithOneRemoval)
{
    EventDispatcher hub;
    Counter counter;
    hub.addEventListener("go", &counter, &Counter::count);
    hub.addEventListener("go", &counter, &Counter::count);
    hub.dispatchEventWith("go");
    hub.removeEventListener("go", &counter, &Counter::count);
    hub.dispatchEventWith("go");
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(hub.hasEventListener("go"));
}

TEST(EventDispatcherTest, NeverCallsAListenerWhoseOwnerWentDuringTheDispatch)
{
    EventDispatcher hub;
    auto owner = std::make_unique<QObject>();
    // Destroys the owner of the next listener while the dispatch is under way, so ownership has to
    // be checked just before each call.
    hub.addEventListener("go", &hub, [&] { owner.reset(); });
    hub.addEventListener("go", owner.get(), [] { ADD_FAILURE(); });
    hub.dispatchEventWith("go");
}

} // namespace
