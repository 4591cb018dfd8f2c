#pragma once

#include <functional>

/// Calls its function once before each frame while it runs. Frames are drawn for as long as any ticker
/// runs, so it must be stopped when its motion ends.
class FrameTicker {
public:
    explicit FrameTicker(std::function<void()> onFrame);
    ~FrameTicker() { stop(); }
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;

    void start();
    void stop();
    bool isRunning() const { return running; }

private:
    friend class Clock;

    std::function<void()> onFrame;
    bool running = false;
    bool isDue = false;
};
