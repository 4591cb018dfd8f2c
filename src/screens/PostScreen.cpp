/*
 * Opens an article in a web view once the screen has slid in, with a notice to fill the space
 * until then. The notice also carries the messages when the view is not supported, the address is
 * refused or the page fails. The view is created late and deleted before the slide out.
 */
#include "screens/PostScreen.h"

#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"
#include "platform/io/WebAddress.h"
#include "screens/LoadingNotice.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/Request.h"
#include "ui/Theme.h"

// If no view was ever created the pointer is null, and deleting null does nothing.
void PostScreen::doTransitionOut()
{
    // The view lies above the screens and would not slide out with this one.
    delete std::exchange(webView, nullptr);
    ExtendedScreen::doTransitionOut();
}

void PostScreen::initialize()
{
    auto* header = add<BabyHeader>(Request::SHOW_POST_LIST);
    header->setTitle(translated("ONLINE ČLANAK"));
    const int top = int(header->height());
    notice = make<LoadingNotice>(translated("UČITAVAM ONLINE ČLANAK..."), top);
    addChildAt(notice, 0);

    // The rest of the screen below the header: with a screen 1920 high and a header of 150, the
    // view is 1770 high.
    viewPort = QRect(0, top, int(StateMachine::screen_width), int(StateMachine::screen_height) - top);
    afterSlideIn(&PostScreen::loadArticle);
}

void PostScreen::loadArticle()
{
    if (!Device::webViews().isSupported()) {
        notice->showText("THE WEB VIEW IS NOT\nSUPPORTED ON THIS DEVICE.");
        return;
    }
    // Checked before a view is created, so a refused address leaves just the notice and no view to
    // clean up.
    if (!isWebAddress(StateMachine::post_url)) {
        notice->showUnavailable();
        return;
    }
    webView = Device::webViews().create(this, viewPort,
                                        {.allowInlineMedia = true,
                                         .mediaNeedsUserAction = false,
                                         .hasBackground = true,
                                         .backgroundColor = 0xCED2D0});
    webView->addEventListener(WebView::LOCATION_CHANGING, this, &PostScreen::onLocationNotice);
    webView->addEventListener(WebView::LOCATION_CHANGE, this, &PostScreen::onLocationNotice);
    webView->addEventListener(Event::COMPLETE, this, &PostScreen::onPageLoaded);
    webView->addEventListener(WebView::ERROR, this, &PostScreen::onPageFailed);
    // Comes after the listeners, so that none of the events of this load is missed.
    webView->loadURL(StateMachine::post_url);
}

void PostScreen::onLocationNotice()
{
    trace(webView->location());
}

void PostScreen::onPageLoaded()
{
    notice->hideText();
    webView->setViewPort(viewPort);
}

void PostScreen::onPageFailed()
{
    notice->showUnavailable();
}
