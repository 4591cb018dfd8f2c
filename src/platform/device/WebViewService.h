#pragma once

#include "platform/events/EventDispatcher.h"

#include <QRect>
#include <QRgb>

/// A web page shown inside the application, above everything else. Deleting it takes it off the display.
class WebView : public EventDispatcher {
public:
    /// `Event::COMPLETE` follows every page once it can be read, even while its pictures are still on their
    /// way; `ERROR` follows every one that has not loaded.
    static inline const QString LOCATION_CHANGING = QStringLiteral("locationChanging");
    static inline const QString LOCATION_CHANGE = QStringLiteral("locationChange");
    static inline const QString ERROR = QStringLiteral("error");

    struct Options {
        bool allowInlineMedia = false;
        bool mediaNeedsUserAction = true;
        bool hasBackground = false;
        QRgb backgroundColor = 0xFFFFFF;
    };

    /// Anything but an http or https address ends in `ERROR`.
    virtual void loadURL(const QString& address) = 0;
    /// The address being loaded or shown.
    virtual QString location() const = 0;
    /// In stage pixels.
    virtual void setViewPort(const QRect& area) = 0;
};

/// Makes web views. This class itself is the service of a device that has none.
class WebViewService : public QObject {
public:
    virtual bool isSupported() const { return false; }
    /// A view that ends with `owner` at the latest; null where none is supported.
    virtual WebView* create([[maybe_unused]] QObject* owner, [[maybe_unused]] const QRect& viewPort,
                            const WebView::Options&)
    {
        return nullptr;
    }
};
