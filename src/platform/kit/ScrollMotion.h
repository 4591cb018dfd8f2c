#pragma once

#include <deque>

/// The physics of a scroller along its axis: following a finger, coasting, springing back and gliding.
/// Positions are pixels and times milliseconds.
class ScrollMotion {
public:
    /// The share of its speed that a throw keeps after each millisecond.
    static constexpr double NORMAL_DECELERATION = 0.998;
    static constexpr double FAST_DECELERATION = 0.99;

    double position() const { return at; }
    /// Where a glide will end; otherwise the position.
    double destination() const { return mode == Mode::Gliding ? glideEnd : at; }
    double maximum() const { return limit; }
    void setMaximum(double maximum);

    bool isDragged() const { return mode == Mode::Dragged; }
    /// Whether it moves on its own, and so needs `step`.
    bool isRunning() const { return mode != Mode::Resting && mode != Mode::Dragged; }
    double speed() const;

    void jumpTo(double position);
    void glideTo(double position, double duration, double now);
    /// Stops where it is, even beyond an end, until `release`.
    void hold() { mode = Mode::Resting; }

    /// `finger` grows toward the end of the content.
    void beginDrag(double finger, double now);
    void drag(double finger, double now);
    /// Throws with the finger's last speed, turns to a page, or returns from beyond an end.
    void release(double now);
    void step(double now);

    /// The share of a drag past an end that the content follows.
    double elasticity = 0.33;
    double deceleration = NORMAL_DECELERATION;
    /// Above 0, a drag comes to rest on a multiple of it.
    double pageSize = 0;

private:
    enum class Mode { Resting, Dragged, Coasting, Springing, Gliding };

    struct Sample {
        double time;
        double finger;
    };

    double clamped(double position) const;
    double fingerVelocity(double now) const;
    void turnToPage(double now);
    void coast(double elapsed);
    void spring(double elapsed);

    Mode mode = Mode::Resting;
    double at = 0;
    double limit = 0;
    double velocity = 0;
    double lastStep = 0;
    double dragOffset = 0;
    std::deque<Sample> samples;
    double glideStart = 0;
    double glideEnd = 0;
    double glideStartTime = 0;
    double glideDuration = 0;
};
