#pragma once

#include "screens/ExtendedScreen.h"

#include <QRect>

class LoadingNotice;
class WebView;

/// The article at `StateMachine::post_url`, in a web view below the header.
class PostScreen : public ExtendedScreen {
public:
    void doTransitionOut() override;

protected:
    void initialize() override;

private:
    void loadArticle();
    void onLocationNotice();
    void onPageLoaded();
    void onPageFailed();

    LoadingNotice* notice = nullptr;
    QRect viewPort;
    WebView* webView = nullptr;
};
