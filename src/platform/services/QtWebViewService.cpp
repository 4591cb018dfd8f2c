#include "platform/services/QtWebViewService.h"

#include "platform/device/Timer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/StockItem.h"
#include "platform/io/Loader.h"
#include "platform/io/WebAddress.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QUrl>

#include <unistd.h>

namespace {

// The load request has no public C++ class, so its outcome is passed on as plain signals. The desktop's
// engine, a child of the view, would drop a link meant for a new window: it opens in place instead. It would
// also hand a link of a scheme that it does not know to another program, which is switched off.
// It also knows nothing of a phone's dense screen, so on a wide stage the page is enlarged to match.
//
// A page can be read long before all of its pictures have come, so the view asks the page, while it loads,
// whether its text is there: once the document has been read to its end, or, for one that trickles in,
// once its body holds some text to read, but not before three seconds after its first bytes came, long
// enough for a page on a slow line to arrive whole and short enough not to leave a parent staring at the
// loading text. A page of headers or markup alone is no page to read. The engine keeps its own time, and so
// does this watch; `giveUp` ends both the watch and the load.
const QByteArray kDocument = R"(
    import QtQml
    import QtWebView
    WebView {
        id: view
        signal started
        signal readable
        signal succeeded
        signal failed
        property int loads: 0
        onLoadingChanged: request => {
            if (request.status === WebView.LoadStartedStatus) {
                ++loads
                watch.restart()
                started()
            } else if (request.status === WebView.LoadSucceededStatus) {
                watch.stop()
                succeeded()
            } else if (request.status === WebView.LoadFailedStatus) {
                watch.stop()
                failed()
            }
        }
        Timer {
            id: watch
            interval: 100
            repeat: true
            onTriggered: {
                const load = view.loads
                view.runJavaScript(`(() => {
                    if (!/^https?:$/.test(location.protocol))
                        return false
                    if (document.readyState !== 'loading')
                        return true
                    const arrival = performance.getEntriesByType('navigation')[0]
                    if (performance.now() - (arrival ? arrival.responseStart : 0) <= 3000)
                        return false
                    if (!document.body)
                        return false
                    // The first words will do: the whole text of a long page takes long to gather.
                    const texts = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT)
                    for (let text; (text = texts.nextNode());) {
                        if (text.data.trim() && !text.parentElement.closest('script, style, noscript'))
                            return true
                    }
                    return false
                })()`, isReadable => {
                    if (isReadable && load === view.loads && watch.running) {
                        watch.stop()
                        readable()
                    }
                })
            }
        }
        function giveUp() {
            watch.stop()
            // A page that is busy taking in an endless stream heeds its own stop sooner than the view's.
            runJavaScript('window.stop()')
            stop()
        }
        function openInPlace(request) {
            if (request.userInitiated && /^https?:/.test(request.requestedUrl)) url = request.requestedUrl
        }
        function fitToScreen() {
            if (children[0]?.zoomFactor) children[0].zoomFactor = Math.max(1, width / 540)
        }
        onChildrenChanged: {
            const engine = children[0]
            if (!engine?.newWindowRequested)
                return
            const disallowUnknownUrlSchemes = 1
            engine.settings.unknownUrlSchemePolicy = disallowUnknownUrlSchemes
            engine.newWindowRequested.connect(openInPlace)
        }
        onReadable: fitToScreen()
        onSucceeded: fitToScreen()
    })";

/// Stays hidden until a page can be read, and after one has failed, so that the screen can say what is going
/// on. Each page has as long as a download to load: one that cannot be read by then has failed, and one that
/// can is stopped where it is, so that an endless page is hung up on.
class QtWebView : public WebView {
public:
    QtWebView(QObject* owner, const Options& options)
        : layer(new Sprite)
        , background(layer->add<Quad>(0, 0, options.backgroundColor))
        , page(layer->add<StockItem>(kDocument))
    {
        setParent(owner);
        layer->setParent(this);
        layer->setVisible(false);
        background->setVisible(options.hasBackground);
        Stage::current()->addChild(layer);

        page->handlesOwnInput = true;
        page->listen(SIGNAL(started()), [this] {
            announced = false;
            isOver = false;
            // The page asked for here has had its deadline since the request; one that a link leads to
            // gets its own now.
            if (!std::exchange(isRequested, false))
                deadline.start(Loader::DEADLINE, [this] { giveUp(); });
            dispatchEventWith(LOCATION_CHANGING);
        });
        page->listen(SIGNAL(urlChanged()), [this] { dispatchEventWith(LOCATION_CHANGE); });
        page->listen(SIGNAL(readable()), [this] {
            if (!isOver)
                finish(true);
        });
        page->listen(SIGNAL(succeeded()), [this] { end(true); });
        page->listen(SIGNAL(failed()), [this] { end(false); });
    }

    void loadURL(const QString& address) override
    {
        if (!isWebAddress(address)) {
            refusal.start(0, [this] { finish(false); });
            return;
        }
        isRequested = true;
        deadline.start(Loader::DEADLINE, [this] { giveUp(); });
        page->set("url", QUrl(address));
    }

    QString location() const override { return page->get("url").toUrl().toString(); }

    void setViewPort(const QRect& area) override
    {
        layer->setPosition(area.x(), area.y());
        background->setSize(area.width(), area.height());
        page->set("width", area.width());
        page->set("height", area.height());
    }

private:
    /// The end of a load, unless its deadline came first.
    void end(bool hasLoaded)
    {
        deadline.stop();
        if (!std::exchange(isOver, true))
            finish(hasLoaded);
    }

    /// Stops the page at its deadline. What the engine reports of the stop is not heard: a page that can be
    /// read keeps what it shows, and one that cannot has failed.
    void giveUp()
    {
        isOver = true;
        QMetaObject::invokeMethod(page->object(), "giveUp");
        if (!announced)
            finish(false);
    }

    /// A page that can be read is announced once, when it can first be read.
    void finish(bool hasLoaded)
    {
        if (hasLoaded && std::exchange(announced, true))
            return;
        layer->setVisible(hasLoaded);
        dispatchEventWith(hasLoaded ? Event::COMPLETE : ERROR);
    }

    Sprite* layer;
    Quad* background;
    StockItem* page;
    Timer refusal;
    Timer deadline;
    bool announced = false;
    /// Whether the next load to start is the one asked for by `loadURL`.
    bool isRequested = false;
    /// Whether the page's outcome is known, and nothing that the engine says of it counts any more.
    bool isOver = false;
};

} // namespace

void QtWebViewService::prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's sandbox refuses to start as root; everybody else keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool QtWebViewService::isSupported() const
{
    QQmlComponent component(&Stage::current()->qmlEngine());
    component.setData(kDocument, QUrl());
    return component.isReady();
}

WebView* QtWebViewService::create(QObject* owner, const QRect& viewPort, const WebView::Options& options)
{
    // Media always plays inline here; whether it may start by itself is a switch of the whole engine.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!options.mediaNeedsUserAction && !flags.contains("--autoplay-policy"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --autoplay-policy=no-user-gesture-required");

    auto* view = new QtWebView(owner, options);
    view->setViewPort(viewPort);
    return view;
}
