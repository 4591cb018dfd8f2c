/*
 * Gives the program one time for its timers and frame tickers, either real or virtual. In real
 * time a single `QTimer`, the alarm, wakes `fireDueTimers` for the soonest timer, and the frame
 * source is asked for a frame while a ticker runs. In virtual time there is no alarm, and
 * `advance` moves the time and runs both itself. Timers and tickers are held as bare pointers, so
 * each must be cancelled or stopped before it is destroyed.
 */
#include "platform/device/Clock.h"

#include "platform/device/FrameTicker.h"
#include "platform/device/Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kVirtualFrame = 16;

struct State {
    State() { stopwatch.start(); }

    QElapsedTimer stopwatch;
    bool isVirtual = false;
    double virtualElapsed = 0;
    double virtualEpochOffset = 0;
    std::vector<Timer*> timers; // soonest first
    std::vector<FrameTicker*> tickers;
    std::function<void()> requestFrame;
    QPointer<QTimer> alarm;
};

State& state()
{
    // Never destroyed: a static service's timer may stop after this file's statics are gone.
    static auto* instance = new State;
    return *instance;
}

} // namespace

QDateTime Clock::now()
{
    if (!isVirtual())
        return QDateTime::currentDateTime();
    return QDateTime::fromMSecsSinceEpoch(std::llround(state().virtualEpochOffset + state().virtualElapsed));
}

double Clock::elapsed()
{
    return isVirtual() ? state().virtualElapsed : double(state().stopwatch.nsecsElapsed()) / 1e6;
}

void Clock::setVirtualTime(const QDateTime& now)
{
    // Virtual time goes on from the elapsed time, so timers already scheduled keep their meaning.
    // At 1234.7 ms elapsed it starts at 1234, and the offset makes `now` return exactly the given
    // moment.
    state().virtualElapsed = std::floor(elapsed());
    state().virtualEpochOffset = double(now.toMSecsSinceEpoch()) - state().virtualElapsed;
    state().isVirtual = true;
    delete state().alarm;
}

bool Clock::isVirtual()
{
    return state().isVirtual;
}

// Moves in steps, so that callbacks see the time at which they are due. With a ticker running and
// one timer due after 20 ms, advancing by 40 stops at 16, 20, 36 and 40. The argument must not be
// negative, since `clamp` needs its bounds in order.
void Clock::advance(qint64 milliseconds)
{
    State& clock = state();
    const double end = clock.virtualElapsed + double(milliseconds);
    do {
        double next = isAnimating() ? std::min(end, clock.virtualElapsed + kVirtualFrame) : end;
        if (!clock.timers.empty())
            next = std::clamp(clock.timers.front()->due, clock.virtualElapsed, next);
        clock.virtualElapsed = next;
        fireDueTimers();
        runFrame();
        // No event loop runs between the steps, so objects given to `deleteLater` are destroyed
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (clock.virtualElapsed < end || (!clock.timers.empty() && clock.timers.front()->due <= end));
}

void Clock::setFrameSource(std::function<void()> requestFrame)
{
    state().requestFrame = std::move(requestFrame);
}

void Clock::runFrame()
{
    const auto& tickers = state().tickers;
    for (FrameTicker* ticker : tickers)
        ticker->isDue = true;
    // A ticker started during this frame still runs in it, so that layout follows the motion at once.
    for (;;) {
        // The search starts afresh each time because a callback may start or stop tickers, which
        // would invalidate an iterator.
        const auto next = std::ranges::find_if(tickers, &FrameTicker::isDue);
        if (next == tickers.end())
            break;
        (*next)->isDue = false;
        // A copy, because the callback may destroy its own ticker and the function with it.
        const auto onFrame = (*next)->onFrame;
        onFrame();
    }
    if (isAnimating() && state().requestFrame)
        state().requestFrame();
}

bool Clock::isAnimating()
{
    return !state().tickers.empty();
}

void Clock::schedule(Timer* timer)
{
    auto& timers = state().timers;
    // Among timers due at the same moment the new one goes last, so they fire in the order of
    // scheduling.
    timers.insert(std::ranges::upper_bound(timers, timer->due, {}, &Timer::due), timer);
    armAlarm();
}

void Clock::cancel(Timer* timer)
{
    // The alarm is left as it is: if it rings too early, `fireDueTimers` finds nothing due and
    // sets it again.
    std::erase(state().timers, timer);
}

void Clock::fireDueTimers()
{
    const double moment = elapsed();
    auto& timers = state().timers;
    while (!timers.empty() && timers.front()->due <= moment) {
        Timer* timer = timers.front();
        timers.erase(timers.begin());
        // The timer is off the list and its callback moved out before the call, so the callback
        // may schedule the same timer again.
        std::exchange(timer->onTimeout, nullptr)();
    }
    armAlarm();
}

void Clock::armAlarm()
{
    State& clock = state();
    if (clock.isVirtual || clock.timers.empty())
        return;
    if (!clock.alarm) {
        clock.alarm = new QTimer(QCoreApplication::instance());
        clock.alarm->setSingleShot(true);
        clock.alarm->setTimerType(Qt::PreciseTimer);
        clock.alarm->callOnTimeout(&Clock::fireDueTimers);
    }
    // Rounded up so as not to wake too early: 3.2 ms left gives 4. An overdue timer gives 0.
    clock.alarm->start(int(std::ceil(std::max(0.0, clock.timers.front()->due - elapsed()))));
}

void Clock::startTicking(FrameTicker* ticker)
{
    ticker->isDue = true;
    state().tickers.push_back(ticker);
    if (state().requestFrame)
        state().requestFrame();
}

void Clock::stopTicking(FrameTicker* ticker)
{
    std::erase(state().tickers, ticker);
}
