/*
 * Cancels any run under way before changing its due time, then hands the timer to the clock.
 */
#include "platform/device/Timer.h"

#include "platform/device/Clock.h"

void Timer::start(int milliseconds, std::function<void()> action)
{
    stop();
    due = Clock::elapsed() + milliseconds;
    onTimeout = std::move(action);
    Clock::schedule(this);
}

void Timer::stop()
{
    if (!isRunning())
        return;
    Clock::cancel(this);
    onTimeout = nullptr;
}
