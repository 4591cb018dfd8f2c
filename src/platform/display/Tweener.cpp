/*
 * Keeps a list of tweens and moves them on with each frame. `addTween` first settles conflicts
 * with the object's earlier tweens, then takes a first step at once; `scheduleFrames` drops what
 * is over and chooses between frames, a timer and rest. A null target marks a tween as over,
 * whether it completed, was removed, was displaced or lost its object.
 */
#include "platform/display/Tweener.h"

#include "platform/device/Clock.h"
#include "platform/device/FrameTicker.h"
#include "platform/device/Timer.h"
#include "platform/display/DisplayObject.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace {

struct Running {
    /// Null once the tween is over.
    QPointer<DisplayObject> target;
    Tween tween;
    // In milliseconds of `Clock::elapsed`, with the delay included.
    double startsAt = 0;
    bool hasStarted = false;
    double fromX = 0;
    double fromY = 0;
    double fromAlpha = 0;
};

void onFrame();

// Shared, so that a tween outlives its own completion even if that changes the list.
std::vector<std::shared_ptr<Running>> running;
FrameTicker ticker(onFrame);
Timer nextStart;

double eased(Easing easing, double progress)
{
    // Indexed by `Easing`, so both must keep the same order.
    static const QEasingCurve curves[] = {QEasingCurve::Linear, QEasingCurve::OutCubic,
                                          QEasingCurve::InOutCubic, QEasingCurve::OutExpo};
    // A late frame takes progress past 1; the share is then exactly 1 and the object lands on its
    // goal.
    return progress >= 1 ? 1 : curves[int(easing)].valueForProgress(progress);
}

void step(Running& each, double now)
{
    if (!each.target || now < each.startsAt)
        return;
    DisplayObject& target = *each.target;
    // Start values are read when the delay is over, so they include what other tweens did
    // meanwhile.
    if (!std::exchange(each.hasStarted, true)) {
        each.fromX = target.x();
        each.fromY = target.y();
        each.fromAlpha = target.alpha();
    }

    const Tween& tween = each.tween;
    // A tween of 0.5 s is at 125 / 500 = 0.25 after 125 ms.
    const double progress = tween.time > 0 ? (now - each.startsAt) / std::round(tween.time * 1000) : 1;
    const double share = eased(tween.easing, progress);
    if (tween.x)
        target.setX(std::lerp(each.fromX, *tween.x, share));
    if (tween.y)
        target.setY(std::lerp(each.fromY, *tween.y, share));
    if (tween.alpha)
        target.setAlpha(std::lerp(each.fromAlpha, *tween.alpha, share));
    if (progress < 1)
        return;

    // `alpha` is empty when a later tween took over the fade, and the object then stays visible.
    if (tween.autoAlpha && tween.alpha == 0.0)
        target.setVisible(false);
    // Cleared before the callback, which thus no longer finds this tween running and may add a new
    // one.
    each.target.clear();
    if (tween.onComplete)
        tween.onComplete();
}

/// Asks for frames only while a tween moves; through the delays, a timer waits.
void scheduleFrames()
{
    std::erase_if(running, [](const auto& each) { return !each->target; });
    nextStart.stop();
    if (running.empty()) {
        ticker.stop();
        return;
    }
    // A tween under way started in the past, so the wait is not positive and frames go on. If all
    // are delayed, say by 300 and 800 ms, the timer waits 300.
    const double wait = std::ranges::min(running, {}, &Running::startsAt)->startsAt - Clock::elapsed();
    if (wait <= 0) {
        ticker.start();
        return;
    }
    ticker.stop();
    nextStart.start(int(std::ceil(wait)), [] { ticker.start(); });
}

void onFrame()
{
    const double now = Clock::elapsed();
    // A completion may add and remove tweens.
    for (const auto& each : std::vector(running))
        step(*each, now);
    scheduleFrames();
}

// Works as soon as the later tween is added, even if that is delayed. An earlier tween of x and y
// that loses x still moves y and completes.
void takeOver(Running& earlier, const Tween& later)
{
    for (const auto property : {&Tween::x, &Tween::y, &Tween::alpha}) {
        if (later.*property)
            (earlier.tween.*property).reset();
    }
    if (!earlier.tween.x && !earlier.tween.y && !earlier.tween.alpha)
        earlier.target.clear();
}

} // namespace

void Tweener::addTween(DisplayObject* target, Tween tween)
{
    // Done before `takeOver`, so that this also displaces earlier fades.
    if (tween.autoAlpha)
        tween.alpha = tween.autoAlpha;
    if (tween.autoAlpha > 0.0)
        target->setVisible(true);
    for (const auto& each : running) {
        if (each->target == target)
            takeOver(*each, tween);
    }

    const double now = Clock::elapsed();
    const double startsAt = now + std::round(tween.delay * 1000);
    const auto added = std::make_shared<Running>(Running{target, std::move(tween), startsAt});
    running.push_back(added);
    step(*added, now);
    scheduleFrames();
}

bool Tweener::isTweening(const DisplayObject* target)
{
    return target && std::ranges::any_of(running, [&](const auto& each) { return each->target == target; });
}

void Tweener::removeTweens(const DisplayObject* target)
{
    // A completion may call this in mid-frame; the frame's copy of the list still has the tween,
    // but `step` skips a null target.
    for (const auto& each : running) {
        if (each->target == target)
            each->target.clear();
    }
    scheduleFrames();
}

void Tweener::removeAllTweens()
{
    for (const auto& each : running)
        each->target.clear();
    scheduleFrames();
}
