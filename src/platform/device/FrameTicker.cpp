/*
 * Registers a ticker with the clock at most once: exchanging the flag makes repeated starts and
 * stops do nothing.
 */
#include "platform/device/FrameTicker.h"

#include "platform/device/Clock.h"

#include <utility>

FrameTicker::FrameTicker(std::function<void()> onFrame)
    : onFrame(std::move(onFrame))
{
}

void FrameTicker::start()
{
    if (!std::exchange(running, true))
        Clock::startTicking(this);
}

void FrameTicker::stop()
{
    if (std::exchange(running, false))
        Clock::stopTicking(this);
}
