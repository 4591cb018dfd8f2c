#pragma once

#include <functional>

/// A one-shot timer on the `Clock`. Held as a member, it ends with its owner.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Replaces a run under way. Even with 0 ms the call comes later, never from within this one.
    void start(int milliseconds, std::function<void()> action);
    void stop();
    bool isRunning() const { return bool(onTimeout); }

private:
    friend class Clock;

    double due = 0;
    std::function<void()> onTimeout;
};
