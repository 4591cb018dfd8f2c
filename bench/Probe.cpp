/*
 * Measures a Qt Quick window from inside the process that shows it. A call to watch comes first,
 * because firstFrameWhen, tap and scroll act on the window that it stores. Events on the interface
 * thread pass through notify, which together with the frame signals keeps busySince, lastBusy and
 * longestStall current. Waiting is done in nested event loops, so drawing and timers go on
 * meanwhile. Figures leave the process as lines of text on standard output.
 */
#include "Probe.h"

#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

/// Events that follow each other more closely than this, in milliseconds, are one stretch of work.
constexpr double kRest = 1;

constexpr int kPixelsPerFrame = 80;
/// Only some frames bring a new row into view, so frames are timed a few at a time.
constexpr int kFramesPerSample = 10;
constexpr int kSamples = 28;

} // namespace

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Takes a copy, so the caller's order survives the sort. An odd count uses its middle value twice
// (of 7, index 3 and 3), an even one averages two (of 28, index 13 and 14). An empty list makes
// at() throw.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

void Probe::report(const QString& name, double value)
{
    // Workbench splits each line at the tab, so a name must contain neither a tab nor a line
    // break.
    std::printf("%s\t%f\n", qPrintable(name), value);
}

void Probe::require(bool holds, const QString& what)
{
    if (holds)
        return;
    std::fprintf(stderr, "bench: expected %s\n", qPrintable(what));
    // Skips destructors and the flushing of standard output. The exit code 1 is what makes the
    // parent process give up too.
    std::_Exit(1);
}

double Probe::peakMegabytes()
{
    QFile status("/proc/self/status");
    require(status.open(QIODevice::ReadOnly), "to read " + status.fileName());
    // Cuts out the number between "VmHWM:" and the next "kB", so 204800 kB gives 200.
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

void Probe::watch(QQuickWindow& watched)
{
    window = &watched;
    // The stretch of work is closed before a frame and a new one opened after it, which keeps
    // rendering out of the stalls. This relies on the basic render loop, which emits both signals
    // on the interface thread with the context current.
    connect(window, &QQuickWindow::beforeFrameBegin, this, &Probe::noteStall);
    connect(window, &QQuickWindow::afterFrameEnd, this, [this] {
        require(QOpenGLContext::currentContext(), "to be drawn with OpenGL");
        QOpenGLContext::currentContext()->functions()->glFinish();
        ++frames;
        busySince = nowMs();
    });
}

void Probe::wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void Probe::waitUntil(const std::function<bool()>& isDone, const QString& what)
{
    // The condition is tested before any waiting, then about every 20 ms. After 30 seconds the
    // process ends with `what` as the message.
    for (const QDeadlineTimer deadline(30'000); !isDone(); wait(20))
        require(!deadline.hasExpired(), what);
}

double Probe::firstFrameWhen(const std::function<bool()>& isReady)
{
    double finished = 0;
    const QObject listener;
    // Slots run in the order they were connected, so the one from watch has already called
    // glFinish when the time is taken. The local listener ends the connection on return, before
    // the captured variables go.
    connect(window, &QQuickWindow::afterFrameEnd, &listener, [&] {
        if (finished == 0 && isReady())
            finished = nowMs();
    });
    waitUntil([&] { return finished > 0; }, "a first screen");
    return finished;
}

void Probe::tap(QPointF at)
{
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        sendMouse(type, at);
        wait(50);
    }
}

double Probe::scroll(const std::function<double()>& position)
{
    QPointF finger(500, 1500);
    const auto dragForOneSample = [&] {
        const double start = nowMs();
        for (int frame = 0; frame < kFramesPerSample; ++frame) {
            finger.ry() -= kPixelsPerFrame;
            sendMouse(QEvent::MouseMove, finger);
            // The loop does not return to the event loop between steps, so objects given to
            // deleteLater would otherwise pile up during the drag.
            sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Sent directly, an update request draws within sendEvent, which ties one frame to
            // each step.
            QEvent drawNow(QEvent::UpdateRequest);
            sendEvent(window, &drawNow);
        }
        return (nowMs() - start) / kFramesPerSample;
    };

    // The first stretch passes the drag threshold and sends the footer away.
    sendMouse(QEvent::MouseButtonPress, finger);
    dragForOneSample();
    wait(500);

    const double from = position();
    const int framesBefore = frames;
    std::vector<double> samples(kSamples);
    std::ranges::generate(samples, dragForOneSample);
    require(frames - framesBefore == kSamples * kFramesPerSample, "a frame for each step");
    // 28 samples of 10 frames at 80 pixels must move the list by 22400 pixels. A list that ends
    // sooner fails here.
    require(qRound(position() - from) == kSamples * kFramesPerSample * kPixelsPerFrame,
            "the list to follow the finger");
    return median(samples);
}

double Probe::takeLongestStall()
{
    return std::exchange(longestStall, 0);
}

bool Probe::notify(QObject* receiver, QEvent* event)
{
    // The counters below have no locking and belong to the interface thread, so events of other
    // threads pass by uncounted.
    if (QThread::currentThread() != thread())
        return QGuiApplication::notify(receiver, event);

    // Only the outermost event may open a stretch; nested ones are part of it. An event 0.4 ms
    // after the last one continues the stretch, one after 3 ms starts afresh.
    if (eventDepth++ == 0 && nowMs() - lastBusy > kRest)
        busySince = nowMs();
    const bool result = QGuiApplication::notify(receiver, event);
    if (--eventDepth == 0)
        noteStall();
    return result;
}

void Probe::sendMouse(QEvent::Type type, QPointF at)
{
    QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Pointer handling derives speeds from timestamps, so these must advance with real time.
    event.setTimestamp(quint64(nowMs()));
    sendEvent(window, &event);
}

void Probe::noteStall()
{
    // The stretch stays open: with busySince at 8, calls at 10 and 14 note 2 and then 6.
    lastBusy = nowMs();
    longestStall = std::max(longestStall, lastBusy - busySince);
}
