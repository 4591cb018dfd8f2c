/*
 * Answers questions about the host from one lazily made `State`, in which each setter replaces one
 * entry. Values that can be set fall back while they are empty: to a constant, a standard path or
 * a service that supports nothing. Requests to leave or to open an address go to a handler if one
 * is set, otherwise to Qt.
 */
#include "platform/device/Device.h"

#include "platform/device/DebugConsole.h"
#include "platform/io/WebAddress.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace {

#if defined(Q_OS_IOS)
constexpr auto kThisSystem = "iOS";
#elif defined(Q_OS_ANDROID)
constexpr auto kThisSystem = "Android";
#else
constexpr auto kThisSystem = "Desktop";
#endif

struct State {
    QString systemDescription;
    QString storageFolder;
    QString installFolder;
    EventDispatcher events;
    std::function<void()> exitHandler;
    std::function<void(const QString&)> browser;
    // These pointers do not own. `QPointer` turns null when its service is destroyed, which brings
    // back the default service below.
    QPointer<AdvertsService> adverts;
    QPointer<RatingService> ratingDialog;
    QPointer<WebViewService> webViews;
    AdvertsService noAdverts;
    RatingService noRatingDialog;
    WebViewService noWebViews;
};

State& state()
{
    // Never destroyed: static services may still reach the device while the program ends.
    static auto* instance = new State;
    return *instance;
}

// An empty path must stay empty to mean the default; `QDir` would turn it into the current folder.
// A relative one is resolved now, so a later change of the working folder does not move it.
QString absolute(const QString& path)
{
    return path.isEmpty() ? path : QDir(path).absolutePath();
}

} // namespace

QString Device::systemDescription()
{
    return state().systemDescription.isEmpty() ? kThisSystem : state().systemDescription;
}

void Device::setSystemDescription(const QString& description)
{
    state().systemDescription = description;
}

QString Device::storageFolder()
{
    if (state().storageFolder.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return state().storageFolder;
}

void Device::setStorageFolder(const QString& path)
{
    state().storageFolder = absolute(path);
}

QString Device::installFolder()
{
    return state().installFolder.isEmpty() ? QCoreApplication::applicationDirPath() : state().installFolder;
}

void Device::setInstallFolder(const QString& path)
{
    state().installFolder = absolute(path);
}

EventDispatcher& Device::events()
{
    return state().events;
}

void Device::exit()
{
    // A handler replaces Qt's exit entirely; the event loop goes on unless the handler ends it.
    if (state().exitHandler)
        state().exitHandler();
    else
        QCoreApplication::exit();
}

void Device::setExitHandler(std::function<void()> handler)
{
    state().exitHandler = std::move(handler);
}

void Device::openInBrowser(const QString& address)
{
    // The check comes first, so a browser that was set gets web addresses only as well.
    if (!isWebAddress(address))
        trace("Not opened, as it is no web address: ", address);
    else if (state().browser)
        state().browser(address);
    else if (!QDesktopServices::openUrl(QUrl(address)))
        trace("No browser opened ", address);
}

void Device::setBrowser(std::function<void(const QString&)> browser)
{
    state().browser = std::move(browser);
}

AdvertsService& Device::adverts()
{
    return state().adverts ? *state().adverts : state().noAdverts;
}

void Device::setAdverts(AdvertsService* service)
{
    state().adverts = service;
}

RatingService& Device::ratingDialog()
{
    return state().ratingDialog ? *state().ratingDialog : state().noRatingDialog;
}

void Device::setRatingDialog(RatingService* service)
{
    state().ratingDialog = service;
}

WebViewService& Device::webViews()
{
    return state().webViews ? *state().webViews : state().noWebViews;
}

void Device::setWebViews(WebViewService* service)
{
    state().webViews = service;
}
