#pragma once

#include "platform/device/AdvertsService.h"
#include "platform/device/KeyboardEvent.h"
#include "platform/device/RatingService.h"
#include "platform/device/WebViewService.h"
#include "platform/events/EventDispatcher.h"

#include <functional>

/// The device that the application runs on. The host, or a test, sets it up before the application starts;
/// giving a setter an empty value brings the default back.
class Device {
public:
    /// The application came back to the foreground.
    static inline const QString ACTIVATE = QStringLiteral("activate");
    /// The application went to the background.
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");

    Device() = delete;

    /// Contains "iOS" on iOS and "Android" on Android.
    static QString systemDescription();
    static void setSystemDescription(const QString& description);

    /// The application's private folder; by default the user's standard application-data folder.
    static QString storageFolder();
    static void setStorageFolder(const QString& path);

    /// The folder that holds data/; by default that of the program.
    static QString installFolder();
    static void setInstallFolder(const QString& path);

    /// Announces `ACTIVATE`, `DEACTIVATE` and `KeyboardEvent::KEY_DOWN`.
    static EventDispatcher& events();

    /// Leaves the application.
    static void exit();
    static void setExitHandler(std::function<void()> handler);

    /// Opens an http or https address in the system browser, and refuses any other.
    static void openInBrowser(const QString& address);
    static void setBrowser(std::function<void(const QString& address)> browser);

    /// The native services, unsupported ones by default. The caller keeps a service that it sets; when
    /// that is destroyed, the default is back.
    static AdvertsService& adverts();
    static void setAdverts(AdvertsService* service);
    static RatingService& ratingDialog();
    static void setRatingDialog(RatingService* service);
    static WebViewService& webViews();
    static void setWebViews(WebViewService* service);
};
