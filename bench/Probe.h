#pragma once

#include <QGuiApplication>
#include <QSize>

#include <functional>
#include <vector>

class QQuickWindow;

/// Milliseconds on a clock that all processes share.
double nowMs();
double median(std::vector<double> values);

/// The application object of a measured process. The application and the yardstick both run under it, so
/// that they are drawn, scrolled and timed by the same code.
class Probe : public QGuiApplication {
public:
    static constexpr QSize WINDOW_SIZE{1080, 1920};

    using QGuiApplication::QGuiApplication;

    /// Hands one figure to the benchmark, which reads this process's output.
    static void report(const QString& name, double value);
    /// Ends the process: a run that went astray must not pass for a measurement.
    static void require(bool holds, const QString& what);
    static double peakMegabytes();

    /// From now on, each frame of the window is finished by the graphics driver before it counts as drawn.
    void watch(QQuickWindow& window);
    int framesDrawn() const { return frames; }

    /// Both run the event loop, on real time.
    void wait(int milliseconds);
    void waitUntil(const std::function<bool()>& isDone, const QString& what);
    /// When the first frame that began with `isReady` true was finished.
    double firstFrameWhen(const std::function<bool()>& isReady);

    void tap(QPointF at);
    /// Drags the list through most of the catalogue, one step to a frame, and returns the time per frame.
    double scroll(const std::function<double()>& position);

    /// The longest that this thread was busy without a rest or a rendering, since the last call.
    double takeLongestStall();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void sendMouse(QEvent::Type type, QPointF at);
    void noteStall();

    QQuickWindow* window = nullptr;
    int frames = 0;
    int eventDepth = 0;
    double busySince = 0;
    double lastBusy = 0;
    double longestStall = 0;
};
