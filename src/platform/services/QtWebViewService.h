#pragma once

#include "platform/device/WebViewService.h"

/// Web views on Qt WebView, whose engine starts only when the first one is made.
class QtWebViewService : public WebViewService {
public:
    /// Must run before the application object is made.
    static void prepare();

    bool isSupported() const override;
    WebView* create(QObject* owner, const QRect& viewPort, const WebView::Options& options) override;
};
