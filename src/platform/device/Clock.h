#pragma once

#include <QDateTime>

#include <functional>

class FrameTicker;
class Timer;

/// The one source of "now", of timers and of animation frames. Tests switch it to virtual time, which
/// moves only when they say so.
class Clock {
public:
    Clock() = delete;

    /// The local date and time.
    static QDateTime now();
    /// Milliseconds on a scale that never jumps, for measuring durations.
    static double elapsed();

    /// Switches to virtual time, or sets its date. Timers keep the time they have left.
    static void setVirtualTime(const QDateTime& now);
    static bool isVirtual();
    /// Lets virtual time pass frame by frame, running timers, tickers and deferred deletions.
    static void advance(qint64 milliseconds);

    /// The display says here how to ask it for a frame, and answers each request with `runFrame`.
    static void setFrameSource(std::function<void()> requestFrame);
    static void runFrame();
    /// Whether anything wants another frame.
    static bool isAnimating();

private:
    friend class FrameTicker;
    friend class Timer;

    static void schedule(Timer* timer);
    static void cancel(Timer* timer);
    static void fireDueTimers();
    static void armAlarm();
    static void startTicking(FrameTicker* ticker);
    static void stopTicking(FrameTicker* ticker);
};
