/*
 * Starts the program: reads the command line, prepares Qt, opens the window and runs the event
 * loop. Bad arguments, help and a missing display are dealt with before Qt starts, and the
 * environment is set before `QGuiApplication` reads it. The storage folder is chosen before it is
 * locked and before `Orvena` is built. The exit code is 2 for a bad command line and 1 for a
 * missing display or a lock that is not held.
 */
#include "Settings.h"
#include "assets/Assets.h"
#include "assets/EmbeddedPictures.h"
#include "host/HostOptions.h"
#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"
#include "platform/display/NativeStage.h"
#include "platform/io/StorageLock.h"
#include "platform/services/QtWebViewService.h"
#include "platform/services/RatingDialog.h"
#include "ui/Orvena.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>

namespace {

int fail(const QString& reason, int exitCode = 1)
{
    std::fprintf(stderr, "orvena: %s\n", qPrintable(reason));
    return exitCode;
}

bool hasDisplay()
{
    const auto isSet = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
    // A platform other than xcb, such as offscreen, may need no display, so naming one is enough.
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")
        || (isSet("QT_QPA_PLATFORM") && qgetenv("QT_QPA_PLATFORM") != "xcb");
}

/// The libraries' remarks are of no use to a parent: without the debug console, only a fatal one is shown.
void printOnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt ends the process itself once the handler of a fatal message returns, so the exit code
    // from `fail` goes unused.
    if (type == QtFatalMsg)
        fail(message);
}

void prepareQt(const HostOptions& options)
{
    setDebugConsoleEnabled(options.debug);
    if (!options.debug) {
        qInstallMessageHandler(printOnlyFatalMessages);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-logging --log-level=3");
    }
    // The stage is measured in real pixels, and one thread runs touches, tweens and drawing in turn.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QSG_RENDER_LOOP", "basic");
    QtWebViewService::prepare();
    QCoreApplication::setApplicationName("orvena");
}

/// The largest 9:16 stage, up to the design's own size, that leaves room for the window's frame.
QSize defaultStageSize()
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QSize room = screen.availableSize() * screen.devicePixelRatio() * 0.92;
    // Whole units keep the ratio exact. A screen of 1920x1080 at pixel ratio 1 leaves 1766x994, so
    // the unit is the least of 196, 62 and 120, and the stage is 558x992. The cap of 120 gives
    // 1080x1920 at most.
    const int unit = std::min({room.width() / 9, room.height() / 16, 120});
    return QSize(9, 16) * unit;
}

void announceForegroundChanges(QGuiApplication& application)
{
    // The first time that the window gets the focus is the start, not a return to the foreground.
    QObject::connect(&application, &QGuiApplication::applicationStateChanged,
                     [hasLeft = false](Qt::ApplicationState state) mutable {
                         const bool isActive = state == Qt::ApplicationActive;
                         // `exchange` yields what held before this change, so a notice goes out
                         // only when that differs. Leaving sends DEACTIVATE once, even if inactive
                         // is followed by hidden, and ACTIVATE needs an earlier leaving.
                         if (std::exchange(hasLeft, !isActive) == isActive)
                             Device::events().dispatchEventWith(isActive ? Device::ACTIVATE
                                                                         : Device::DEACTIVATE);
                     });
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const HostOptions options = HostOptions::parse(arguments);
    if (!options.error.isEmpty())
        return fail(options.error + " Try --help.", 2);
    if (options.wantsHelp)
        return std::fputs(qPrintable(HostOptions::usage()), stdout) < 0;
    if (!hasDisplay())
        return fail("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");

    prepareQt(options);
    // Qt keeps a reference to this count, so it has to outlive `application`. At 1 it hides the
    // options from Qt.
    int programNameOnly = 1;
    QGuiApplication application(programNameOnly, argv);
    application.setWindowIcon(QPixmap::fromImage(AppIcon::pixels()));
    announceForegroundChanges(application);

    Device::setStorageFolder(options.storage);
    Device::setSystemDescription(options.systemDescription);
    if (!options.websiteUrl.isEmpty())
        Settings::website_url = options.websiteUrl;
    // Locals are destroyed in reverse order, so the window and `orvena` are gone before the lock
    // is.
    const StorageLock lock(Device::storageFolder());
    if (!lock.isHeld())
        return fail(lock.errorString());

    RatingDialog ratingDialog(Assets::VECTOR_BOLD, Assets::VECTOR_REGULAR);
    QtWebViewService webViews;
    Device::setRatingDialog(&ratingDialog);
    Device::setWebViews(&webViews);

    NativeStage window;
    Orvena orvena;
    orvena.addTo(window);
    window.window().setTitle("Orvena");
    window.show(options.size.isValid() ? options.size : defaultStageSize());
    return application.exec();
}
