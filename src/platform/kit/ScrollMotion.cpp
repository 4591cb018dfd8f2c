/*
 * Moves one number, the scroll position, between 0 and `limit` and for a while beyond. A drag maps
 * the finger to the position; its release picks coasting, springing, a page glide or rest, and
 * repeated calls of `step` carry that out until the mode is resting again. `at` and `velocity` are
 * handed on from one mode to the next.
 */
#include "platform/kit/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// A throw takes its speed from this last stretch of the drag.
constexpr double kVelocityWindow = 100;
/// Speeds in pixels per millisecond.
constexpr double kRestingSpeed = 0.02;
constexpr double kFastestThrow = 12;
constexpr double kPageTurningSpeed = 0.25;
constexpr double kPageTurnDuration = 400;
/// Of the critically damped spring at the ends, per millisecond.
constexpr double kSpringRate = 0.014;

} // namespace

void ScrollMotion::setMaximum(double maximum)
{
    // An unchanged limit must leave content alone that is held beyond an end, since that counts as
    // resting too.
    if (limit == maximum)
        return;
    limit = maximum;
    glideEnd = clamped(glideEnd);
    if (mode == Mode::Resting)
        at = clamped(at);
}

double ScrollMotion::speed() const
{
    // `velocity` keeps its last value after the motion has ended, so it counts just while running.
    return isRunning() ? std::abs(velocity) : 0;
}

void ScrollMotion::jumpTo(double position)
{
    mode = Mode::Resting;
    at = clamped(position);
}

void ScrollMotion::glideTo(double position, double duration, double now)
{
    glideStart = at;
    glideEnd = clamped(position);
    glideStartTime = now;
    glideDuration = duration;
    velocity = 0;
    mode = glideEnd == at ? Mode::Resting : Mode::Gliding;
}

void ScrollMotion::beginDrag(double finger, double now)
{
    // Caught beyond an end, the content is where a longer pull would have put it.
    const double overshoot = elasticity > 0 ? (at - clamped(at)) / elasticity : 0;
    // At -33 with an elasticity of 0.33 the overshoot is -100, so a `drag` with the finger still
    // in place gives -33 again.
    dragOffset = clamped(at) + overshoot - finger;
    samples = {{now, finger}};
    mode = Mode::Dragged;
}

void ScrollMotion::drag(double finger, double now)
{
    const double pulled = finger + dragOffset;
    at = clamped(pulled) + (pulled - clamped(pulled)) * elasticity;
    samples.push_back({now, finger});
    while (now - samples.front().time > kVelocityWindow)
        samples.pop_front();
}

void ScrollMotion::release(double now)
{
    // The finger stopped any earlier glide as it came down, so this one is the answer to its tap.
    if (mode == Mode::Gliding)
        return;
    velocity = isDragged() ? fingerVelocity(now) : 0;
    // Otherwise the first step would also count the time before the release.
    lastStep = now;
    if (pageSize > 0) {
        turnToPage(now);
    } else if (at != clamped(at)) {
        velocity = 0;
        mode = Mode::Springing;
    } else {
        mode = std::abs(velocity) > kRestingSpeed ? Mode::Coasting : Mode::Resting;
    }
}

void ScrollMotion::step(double now)
{
    const double elapsed = now - std::exchange(lastStep, now);
    if (mode == Mode::Coasting) {
        coast(elapsed);
    } else if (mode == Mode::Springing) {
        spring(elapsed);
    } else if (mode == Mode::Gliding) {
        const double left = std::max(0.0, 1 - (now - glideStartTime) / glideDuration);
        // Halfway through the time an eighth of the way is left, and at the end `glideEnd` is met
        // exactly.
        at = std::lerp(glideEnd, glideStart, left * left * left);
        velocity = 3 * left * left * (glideEnd - glideStart) / glideDuration;
        if (left == 0)
            mode = Mode::Resting;
    }
}

double ScrollMotion::clamped(double position) const
{
    return std::clamp(position, 0.0, limit);
}

double ScrollMotion::fingerVelocity(double now) const
{
    // Measured up to now, so that a finger that rests before it lifts throws nothing.
    const auto first =
        std::ranges::find_if(samples, [&](const Sample& each) { return now - each.time <= kVelocityWindow; });
    // After a rest longer than the window no sample qualifies, and a span under one millisecond is
    // too short to divide by.
    if (first == samples.end() || now - first->time < 1)
        return 0;
    return std::clamp((samples.back().finger - first->finger) / (now - first->time), -kFastestThrow,
                      kFastestThrow);
}

void ScrollMotion::turnToPage(double now)
{
    const double pages = at / pageSize;
    // With pages of 300 and the content at 360, a quick throw forward goes to 600, and a slow
    // release or a throw backward to 300.
    const double page = velocity > kPageTurningSpeed ? std::ceil(pages)
        : velocity < -kPageTurningSpeed              ? std::floor(pages)
                                                     : std::round(pages);
    glideTo(page * pageSize, kPageTurnDuration, now);
}

void ScrollMotion::coast(double elapsed)
{
    const double kept = std::pow(deceleration, elapsed);
    // The exact distance under steady decay, so the frame rate does not alter it: at speed 1 and a
    // deceleration of 0.998, 16 milliseconds move it by 15.7 pixels.
    at += velocity * (kept - 1) / std::log(deceleration);
    velocity *= kept;
    if (at != clamped(at)) {
        at = clamped(at) + (at - clamped(at)) * elasticity;
        velocity *= std::sqrt(elasticity);
        mode = Mode::Springing;
    } else if (std::abs(velocity) <= kRestingSpeed) {
        mode = Mode::Resting;
    }
}

void ScrollMotion::spring(double elapsed)
{
    const double edge = clamped(at);
    const double stretch = at - edge;
    // The closed solution of the spring, so the path does not depend on how the time is cut into
    // steps.
    const double drive = velocity + kSpringRate * stretch;
    const double fade = std::exp(-kSpringRate * elapsed);
    at = edge + (stretch + drive * elapsed) * fade;
    velocity = (velocity - kSpringRate * drive * elapsed) * fade;
    // The exponential never quite arrives, so close and slow enough counts as there. Being close
    // is not enough, as the content may be shooting past the edge.
    if (std::abs(at - edge) < 0.5 && std::abs(velocity) <= kRestingSpeed)
        jumpTo(edge);
}
