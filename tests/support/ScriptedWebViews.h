#pragma once

#include "platform/device/WebViewService.h"

/// Web views that note what they are told and show nothing; the test sends their notices.
class ScriptedWebViews : public WebViewService {
public:
    struct View : WebView {
        void loadURL(const QString& newAddress) override { address = newAddress; }
        QString location() const override { return address; }
        void setViewPort(const QRect& area) override { viewPort = area; }

        QString address;
        QRect viewPort;
        Options options;
    };

    bool isSupported() const override { return true; }
    WebView* create(QObject* owner, const QRect& viewPort, const WebView::Options& options) override
    {
        view = new View;
        view->setParent(owner);
        view->viewPort = viewPort;
        view->options = options;
        return view;
    }

    /// The last one made, while it exists.
    QPointer<View> view;
};
