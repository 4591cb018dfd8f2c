/*
 * Takes the news from the blog's JSON list through the rows and their thumbnails to the article in
 * a web view. A LoopbackServer plays the blog: publish() sets the list, openNews() loads it with
 * its pictures, and hold(), release() and send() decide when a reply arrives. Most article tests
 * need a real web engine and judge it by the colour of pixels; the others use ScriptedWebViews,
 * whose events the test sends itself. wait() moves virtual time, on which deadlines depend, while
 * waitUntil() and repeatUntil() give the engine real time to work.
 */
#include "Settings.h"
#include "driver/AppTest.h"
#include "platform/device/Device.h"
#include "platform/io/Loader.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Screen.h"
#include "platform/services/QtWebViewService.h"
#include "styledcontrols/BabyList.h"
#include "styledcontrols/SimpleItemRenderer.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedWebViews.h"
#include "support/TestFiles.h"
#include "support/Waiting.h"
#include "support/WordPress.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

// The tests start in English unless they name a language, so these texts are compared as they
// stand.
const QString kLoadingList = "LOADING ONLINE CONTENT...";
const QString kLoadingArticle = "LOADING ONLINE ARTICLE...";
const QString kUnavailable = "ONLINE ARTICLE NOT AVAILABLE.";
// The served pages write the same two colours as #E8912A and #5FA34A; a change here must be made
// there too.
constexpr QRgb kOrange = 0xE8912A;
constexpr QRgb kGreen = 0x5FA34A;
/// Of the page in the real web view.
constexpr QPointF kMiddle(270, 500);

// The web engine drops input that comes just after a page's first picture.
void repeatUntil(const std::function<void()>& gesture, const std::function<bool()>& isDone)
{
    // Already expired, so the first poll makes the gesture at once; afterwards it is repeated
    // every 500 ms of real time until isDone() holds. The gesture may therefore happen more than
    // once, and callers must be able to bear that.
    QDeadlineTimer pause(0);
    waitUntil([&] {
        if (pause.hasExpired()) {
            gesture();
            pause.setRemainingTime(500);
        }
        return isDone();
    });
}

// The base for the news tests. The server is declared before the web views and so is destroyed
// after them, and a view that is still loading does not lose its server first.
class NewsTest : public AppTest {
protected:
    // Done in the constructor so that the address and the scripted views are in place before a
    // test starts the app. useRealWebView() or a null pointer can still replace the views.
    NewsTest()
    {
        Settings::website_url = blog.address();
        Device::setWebViews(&webViews);
    }

    // Without a colour the picture's address is empty, and the row shows a bare frame. The
    // article's address is "/post-" and the id, which other tests serve or hold.
    QJsonObject post(int id, const QString& title, const QString& excerpt = "<p>Text</p>",
                     std::optional<QRgb> pictureColor = {})
    {
        return wordPressPost(id, blog.address(QString("/post-%1").arg(id)), title, excerpt,
                             pictureColor ? servePicture(*pictureColor) : QString());
    }

    QString servePicture(QRgb color)
    {
        // Named after the colour, so posts of one colour share an address and requestsFor() can
        // count its downloads.
        const QString target = QString("/%1.png").arg(color);
        blog.serve(target, pngOfSize({390, 320}, QColor(color)));
        return blog.address(target);
    }

    // Replaces the reply for later downloads; a list that the app has already loaded stays as it
    // is.
    void publish(const QJsonArray& posts) { blog.serve(kPostList, QJsonDocument(posts).toJson()); }

    void openNews()
    {
        choose(translated("NOVOSTI"));
        finishLoads();
        // Once more, for the rows' pictures.
        finishLoads();
    }

    void openArticle()
    {
        publish({post(1, "First")});
        startAtMainMenu();
        openNews();
        choose("FIRST");
    }

    /// A page whose links each fill the view, and which ends when the connection does.
    static QByteArray page(const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
               "<style>body { margin: 0 } a { display: block; height: 100vh }</style>"
            + body;
    }

    // Sent raw because page() brings its own status line and headers.
    void servePage(const QString& target, const QByteArray& body) { blog.serveRaw(target, page(body)); }

    /// To be called before the start.
    void useRealWebView()
    {
        // The stage is half as wide and high as the default one, which is what kMiddle and the
        // other pixel positions in the real view are measured for.
        QtWebViewService::prepare();
        Device::setWebViews(&realWebViews);
        stageSize = {540, 960};
    }

    /// Asks for "/post-1" in the real web view.
    void startRealArticle()
    {
        // Returns without waiting for the page, for tests in which it must not appear yet.
        // openRealArticle() adds that wait.
        useRealWebView();
        openArticle();
    }

    /// Opens "/post-1", which must begin in orange, in the real web view.
    void openRealArticle()
    {
        startRealArticle();
        waitUntil([&] { return colorAt(kMiddle) == kOrange; });
    }

    // Rows show titles in capitals, so that is how they are asked for. The result is null when the
    // title is not shown or its label does not sit in a row.
    SimpleItemRenderer* row(const QString& title) const
    {
        const DisplayObject* label = findText(title);
        return label ? dynamic_cast<SimpleItemRenderer*>(label->parentSprite()) : nullptr;
    }

    // Takes a new picture at each call, so it can be polled, and drops the alpha byte to match the
    // colour constants.
    QRgb colorAt(QPointF point) { return picture().pixel(point.toPoint()) & 0xFFFFFF; }
    // The frame begins at (53, 74) in its row and measures 390 by 320, so (250, 230) lies near its
    // middle. The row must exist.
    QRgb frameColor(const QString& title) { return colorAt(row(title)->localToGlobal({250, 230})); }
    // Counts over the whole test and is never reset, so a repeated case has to compare with the
    // count before it.
    auto requestsFor(const QString& target) const
    {
        return std::ranges::count(blog.requests, target, &LoopbackServer::Request::target);
    }

    LoopbackServer blog;
    ScriptedWebViews webViews;
    QtWebViewService realWebViews;
};

TEST_F(NewsTest, ShowsPostsAsPlainTextWithTheirOwnPictures)
{
    // 115 characters, five short of the 120 at which an excerpt under a title is cut. "& the"
    // fills them exactly, which shows that entities are decoded before counting.
    const QString start = QString("word ").repeated(23);
    publish(
        {post(1, "Baby&#8217;s <em>first</em> pur&eacute;e", "<p>" + start + "&amp; then more</p>", kOrange),
         post(2, "No picture", "<p>Short and <b>bold</b> [&hellip;]</p>\n"),
         post(3, "Pumpkin", "<p>" + start + "soup&#x1F383; for all</p>", kGreen),
         post(4, "", QString("word ").repeated(40))});
    startAtMainMenu();
    openNews();

    EXPECT_EQ(texts(row("BABY’S FIRST PURÉE")).last(), start + "& the...");
    EXPECT_EQ(texts(row("NO PICTURE")).last(), "Short and bold […]\n...");
    EXPECT_EQ(texts(row("PUMPKIN")).last(), start + "soup...");
    // This post has no title by which row() could find it, so the text is looked for on the whole
    // screen.
    EXPECT_TRUE(shows(QString("word ").repeated(32) + "..."));
    EXPECT_EQ(frameColor("BABY’S FIRST PURÉE"), kOrange);
    EXPECT_EQ(frameColor("NO PICTURE"), kHairline);
    EXPECT_EQ(frameColor("PUMPKIN"), kGreen);
    EXPECT_FALSE(shows(kLoadingList));
    EXPECT_FALSE(showsSprite(listSprite("www")));
}

TEST_F(NewsTest, ReusedRowsShowTheirNewPostAtItsOwnHeight)
{
    // A first row much taller than the others, followed by rows whose pictures alternate with none
    // further down. A reused row that kept its old height or picture would give itself away.
    QJsonArray posts{
        post(0, QString("A very long title ").repeated(8), QString("word ").repeated(40), kOrange)};
    for (int id = 1; id < 12; ++id)
        posts.append(post(id, QString("Post %1").arg(id), QString("Text %1").arg(id),
                          id < 6       ? std::optional(kOrange)
                              : id % 2 ? std::optional(kGreen)
                                       : std::nullopt));
    publish(posts);
    startAtMainMenu();
    openNews();
    EXPECT_GT(row("POST 1")->y(), findText(QString("word ").repeated(24) + "...")->bounds().bottom() - 1);

    // Scrolls to the end, so that the last posts are shown by rows that held earlier ones.
    turnWheel({540, 960}, 40);
    settle();
    finishLoads();
    for (int id = 8; id < 12; ++id) {
        const QString title = QString("POST %1").arg(id);
        ASSERT_TRUE(row(title));
        EXPECT_EQ(texts(row(title)).last(), QString("Text %1...").arg(id));
        EXPECT_EQ(row(title)->item_id, id);
        EXPECT_EQ(row(title)->height(), 395);
        // Posts with an even id have no picture here, so an orange frame would be left over from
        // the row's former post.
        EXPECT_EQ(frameColor(title), id % 2 ? kGreen : kHairline);
    }
    EXPECT_EQ(row("POST 11")->stageBounds().bottom(), 1920 - 30);
}

TEST_F(NewsTest, DecodesEachThumbnailToTheSizeOfItsFrameAndDrawsItInside)
{
    const auto postWithPicture = [&](int id, const QString& title, QSize size, QRgb color) {
        // Named by id and not by colour, since two of the pictures are orange but differ in size.
        const QString target = QString("/%1.png").arg(id);
        blog.serve(target, pngOfSize(size, QColor(color)));
        return wordPressPost(id, blog.address("/post"), title, "<p>Text</p>", blog.address(target));
    };
    publish({postWithPicture(1, "Wide", {1024, 768}, kOrange), post(2, "Plain"),
             postWithPicture(3, "Huge", {4096, 4096}, kGreen),
             postWithPicture(4, "Small", {100, 50}, kOrange)});
    startAtMainMenu();
    openNews();

    const std::pair<QString, QRgb> shown[] = {{"WIDE", kOrange}, {"HUGE", kGreen}, {"SMALL", kOrange}};
    for (const auto& [title, color] : shown) {
        const ImageLoader* picture = find<ImageLoader>(row(title));
        ASSERT_TRUE(picture) << title.toStdString();
        // The texture itself has the frame's size whether the source was 4096 pixels wide or 100,
        // so a huge picture is not kept at full size only to be drawn small.
        EXPECT_EQ(picture->texture().region().size(), QSize(390, 320)) << title.toStdString();
        EXPECT_EQ(picture->stageBounds(), QRectF(row(title)->localToGlobal({53, 74}), QSizeF(390, 320)));
        EXPECT_EQ(frameColor(title), color);
        // The frame ends at x 443 and y 394. One point lies to its right and one below, and both
        // must be white, so nothing spills over.
        for (const QPointF beside : {QPointF(460, 200), QPointF(250, 400)})
            EXPECT_EQ(colorAt(row(title)->localToGlobal(beside)), 0xFFFFFF) << title.toStdString();
    }
    EXPECT_EQ(frameColor("PLAIN"), kHairline);
}

TEST_F(NewsTest, CutsALongTitleSoThatThePostsAfterItStayInReach)
{
    // Exactly 120 characters. The second title has that length only once "&amp;" has become one
    // character, and stays whole; the third has 121 and is cut.
    const QString longest = QString("Carrot and apple mash, ").repeated(6).left(120);
    publish(
        {post(1, QString("a").repeated(100'000)), post(2, "&amp;" + longest.mid(1)), post(3, longest + "s")});
    startAtMainMenu();
    openNews();

    EXPECT_TRUE(shows(QString("A").repeated(120) + "..."));
    EXPECT_TRUE(shows("&" + longest.mid(1).toUpper())) << "A title of that length stays whole";
    EXPECT_TRUE(shows(longest.toUpper() + "..."));
    for (const QString& title : {"&" + longest.mid(1).toUpper(), longest.toUpper() + "..."}) {
        ASSERT_TRUE(row(title));
        // In spite of the title of 100,000 letters above them, both rows begin within the first
        // view.
        EXPECT_LT(row(title)->stageBounds().top(), 1920);
    }
}

TEST_F(NewsTest, KeepsARowOfBreaksNoTallerThanANormalLongOne)
{
    // In a title a run of breaks becomes one space. In an excerpt it becomes one line break, and
    // from the third break on a space is put instead, as in "line\nline\nline line".
    const struct {
        QString title;
        QString excerpt;
        QString heading;
        QString start;
    } cases[] = {
        {"Breaks" + QString("<br>").repeated(120) + "in the title", "<p>Text</p>", "BREAKS IN THE TITLE",
         "Text..."},
        {"Lines" + QString("\n").repeated(5000) + "in the title", "<p>Text</p>", "LINES IN THE TITLE",
         "Text..."},
        {"Breaks", "<p>In" + QString("<br>").repeated(5000) + "the excerpt</p>", "BREAKS",
         "In\nthe excerpt..."},
        {"Lines", "<p>" + QString("line<br>").repeated(30) + "</p>", "LINES", "line\nline\nline line"},
    };
    const QString longTitle = QString("A very long title ").repeated(8);
    for (const auto& [title, excerpt, heading, start] : cases) {
        // The long post in the same list is the yardstick: its title and its excerpt are both cut
        // at their limits.
        publish({post(1, longTitle, QString("word ").repeated(40)), post(2, title, excerpt)});
        startAtMainMenu();
        openNews();

        const SimpleItemRenderer* normal = row(longTitle.left(120).toUpper() + "...");
        ASSERT_TRUE(normal && row(heading)) << heading.toStdString();
        EXPECT_EQ(texts(row(heading)).last().left(start.size()), start) << heading.toStdString();
        EXPECT_LE(row(heading)->height(), normal->height()) << heading.toStdString();
    }
}

TEST_F(NewsTest, AsksForEachThumbnailOnceEachTimeTheListIsShown)
{
    publish({post(1, "First", "<p>Text</p>", kOrange), post(2, "Second", "<p>Text</p>", kGreen)});
    startAtMainMenu();
    for (int visit = 1; visit <= 2; ++visit) {
        openNews();
        EXPECT_EQ(frameColor("FIRST"), kOrange);
        EXPECT_EQ(frameColor("SECOND"), kGreen);
        // The count equals the number of visits: within one visit a picture is fetched once, and
        // the next visit fetches it again.
        for (const QRgb color : {kOrange, kGreen})
            EXPECT_EQ(requestsFor(QString("/%1.png").arg(color)), visit) << visit;
        goBack();
    }
}

TEST_F(NewsTest, ReturnsFromAnArticleToTheSamePlaceAndDownloadsAgainAfterAQuarterOfAnHour)
{
    QJsonArray posts;
    for (int id = 0; id < 10; ++id)
        posts.append(post(id, QString("Post %1").arg(id)));
    publish(posts);
    startAtMainMenu();
    openNews();
    drag({540, 1500}, {0, -900});
    settle();
    // The drag began on a row and must scroll without opening its post.
    ASSERT_EQ(screenID(), ScreenId::POST_LIST);
    const double position = find<BabyList>()->scrollPosition();
    EXPECT_GT(position, 800);

    tap("POST 4");
    settle();
    ASSERT_TRUE(webViews.view);
    EXPECT_EQ(webViews.view->address, blog.address("/post-4"));
    goBack();
    EXPECT_FALSE(webViews.view);
    EXPECT_EQ(find<BabyList>()->scrollPosition(), position);

    goBack();
    ASSERT_EQ(screenID(), ScreenId::MAIN_MENU);
    openNews();
    EXPECT_EQ(find<BabyList>()->scrollPosition(), 0);
    // Going back to the menu loses the position but not the list, which is shown again without a
    // second request.
    EXPECT_EQ(requestsFor(kPostList), 1);

    choose("POST 0");
    publish({post(10, "Fresh")});
    // Exactly a quarter of an hour of virtual time, spent in the article. The new list is
    // therefore fetched on the way back, without a visit to the menu.
    wait(15 * 60 * 1000);
    goBack();
    finishLoads();
    EXPECT_TRUE(shows("FRESH"));
}

TEST_F(NewsTest, SaysInPlaceOfTheLoadingTextThatTheBlogIsUnavailable)
{
    blog.serve(kPostList, "<html>Down for maintenance</html>");
    stageSize = {540, 960};
    for (const QString& language :
         {StateMachine::LANG_EN, StateMachine::LANG_HR, StateMachine::LANG_IT, StateMachine::LANG_BO}) {
        startAtMainMenu({.language = language});
        openNews();
        EXPECT_TRUE(shows(translated("ONLINE SADRŽAJ NIJE DOSTUPAN.")));
        EXPECT_TRUE(showsSprite(listSprite("www")));
        screenshot("news-unavailable-" + language);

        const Label* line = find<Label>(screen());
        // Measures the loading text in the same format. The message that replaces it must begin
        // where the centred loading text began, so it does not shift to a new left edge.
        const Label loading(line->format(), translated("UČITAVAM ONLINE SADRŽAJ..."));
        EXPECT_EQ(line->stageBounds().left(), int((540 - loading.width()) / 2));
        EXPECT_LT(line->stageBounds().right(), 540);
        // The first language meets a page that is not JSON, the ones after it a server that no
        // longer answers; both must end in the same message.
        blog.stop();
    }
}

TEST_F(NewsTest, CanBeLeftWhileTheListIsOnItsWay)
{
    blog.hold(kPostList);
    startAtMainMenu();
    choose("NEWS AND ADVICE");
    waitUntil([&] { return blog.isHolding(); });
    EXPECT_TRUE(shows(kLoadingList));

    pressBack();
    settle();
    // The reply arrives when the list's screen has already been left, and must neither fail nor
    // bring that screen back.
    blog.release(QJsonDocument(QJsonArray{post(1, "Late")}).toJson());
    finishLoads();
    EXPECT_EQ(screenID(), ScreenId::MAIN_MENU);
    openNews();
    EXPECT_TRUE(shows("LATE"));
}

TEST_F(NewsTest, SurvivesRepliesOfTheWrongShape)
{
    // Entries of the wrong kind are passed over one by one. A rendered title is enough to keep
    // one, even with a text as its id and a number in place of the embedded media; when none is
    // left, the message appears.
    const struct {
        QByteArray reply;
        size_t rows;
        bool unavailable;
    } cases[] = {
        {"[]", 0, true},
        {"[1, 2, 3]", 0, true},
        {"[{}, {}]", 0, true},
        {R"({"code": "rest_no_route", "message": "No route was found", "data": {"status": 404}})", 0, true},
        {R"([7, {}, {"id": "x", "title": 3, "excerpt": [], "_embedded": {"wp:featuredmedia": 1}}])", 0, true},
        {R"([7, {}, {"id": "x", "title": {"rendered": "Kept"}, "_embedded": {"wp:featuredmedia": 1}}])", 1,
         false},
    };
    for (const auto& [reply, rows, unavailable] : cases) {
        blog.serve(kPostList, reply);
        startAtMainMenu();
        openNews();
        EXPECT_EQ(all<SimpleItemRenderer>().size(), rows) << reply.toStdString();
        EXPECT_EQ(shows(kUnavailable), unavailable) << reply.toStdString();
        EXPECT_FALSE(shows(kLoadingList)) << reply.toStdString();
    }
}

TEST_F(NewsTest, FollowsTheArticlesLoadAndTakesItAwayBeforeSlidingBack)
{
    openArticle();
    ASSERT_TRUE(webViews.view);
    // The view begins below the header of 140 and fills the remaining 1780 of 1920.
    EXPECT_EQ(webViews.view->viewPort, QRect(0, 140, 1080, 1780));
    EXPECT_EQ(texts(screen()), QStringList({kLoadingArticle, "ONLINE ARTICLE"}));

    webViews.view->dispatchEventWith(Event::COMPLETE);
    EXPECT_EQ(texts(screen()), QStringList({"ONLINE ARTICLE"}));
    // A link inside the article leads nowhere.
    webViews.view->dispatchEventWith(WebView::ERROR);
    EXPECT_TRUE(shows(kUnavailable));

    pressBack();
    // Checked before settle(), so the view must be gone at once and not when the slide has ended.
    EXPECT_FALSE(webViews.view);
    settle();
    EXPECT_TRUE(shows("FIRST"));
}

TEST_F(NewsTest, ReadsAnArticleInTheRealWebView)
{
    // Two links, each as tall as the view: the green one comes up by scrolling and asks for a new
    // window, yet its page has to open in the same view.
    servePage("/post-1",
              "<a style='background: #E8912A'></a>"
              "<a style='background: #5FA34A' href='/more' target='_blank'></a>");
    servePage("/more", "<a style='background: #E8912A' href='/slow'></a>");
    blog.hold("/slow");
    openRealArticle();
    // On this stage the header is 70 high: row 69 still has its colour and row 70 is the page's
    // first.
    EXPECT_EQ(colorAt({530, 69}), StateMachine::color_02);
    EXPECT_EQ(colorAt({270, 70}), kOrange);

    repeatUntil([&] { turnWheel(kMiddle, 5); }, [&] { return colorAt(kMiddle) == kGreen; });
    repeatUntil([&] { tap(kMiddle); }, [&] { return requestsFor("/more") > 0; });
    waitUntil([&] { return colorAt(kMiddle) == kOrange; });
    repeatUntil([&] { tap(kMiddle); }, [&] { return blog.isHolding(); });

    pressBack();
    settle();
    EXPECT_EQ(screenID(), ScreenId::POST_LIST);
    // Leaving during a load must also close its connection, which the server sees when it stops
    // holding.
    waitUntil([&] { return !blog.isHolding(); });

    blog.stop();
    choose("FIRST");
    waitUntil([&] { return shows(kUnavailable); });
}

TEST_F(NewsTest, ShowsAnArticleWhileItsPicturesAreOnTheirWay)
{
    // The picture, once it comes, fills the bottom right corner of the view.
    servePage("/post-1",
              "<a style='background: #E8912A'></a>"
              "<img src='/late.png' style='position: fixed; right: 0; bottom: 0; width: 100px'>");
    blog.hold("/late.png");
    openRealArticle();
    // The picture is still outstanding here, so the orange page has been shown without it.
    EXPECT_TRUE(blog.isHolding());
    EXPECT_FALSE(shows(kLoadingArticle));

    blog.release(pngOfSize({100, 100}, QColor(kGreen)));
    // The picture covers x 440 to 540 and y 860 to 960, and this is its middle.
    waitUntil([&] { return colorAt({490, 910}) == kGreen; });
}

TEST_F(NewsTest, ShowsAnArticleThatTricklesInOnceItHasTextToRead)
{
    // The page tells when the engine's three seconds are well over. Meanwhile virtual time, and so the
    // deadline, stands still.
    blog.hold("/post-1",
              page("<a style='background: #E8912A'></a>"
                   "<script>setTimeout(() => fetch('/later'), 4000)</script>"));
    startRealArticle();
    // This request comes from the page's own script after four seconds, so it tells that the
    // engine has waited long enough without the test having to guess.
    waitUntil([&] { return requestsFor("/later") > 0; });
    EXPECT_TRUE(shows(kLoadingArticle));

    // Text is what was lacking: the orange link alone left the loading line up, and this paragraph
    // brings the page on display although the reply has not ended.
    blog.send("<p>The rest is on its way");
    waitUntil([&] { return colorAt(kMiddle) == kOrange; });
    EXPECT_TRUE(blog.isHolding());
    EXPECT_FALSE(shows(kLoadingArticle));
}

TEST_F(NewsTest, ALinkInAnArticleStartsNoOtherProgram)
{
    // Stands in for the program that the desktop would start; written in QML, as it needs a slot.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The handler leaves the address it is given in objectName, so an empty name further down
    // means that it was never called.
    component.setData("import QtQml; QtObject { function open(address: url) { objectName = address } }", {});
    const std::unique_ptr<QObject> otherProgram(component.create());
    QDesktopServices::setUrlHandler("smb", otherProgram.get(), "open");

    // The click also fetches "/tapped" 300 ms later. That proves the tap reached the link and
    // gives a call to the handler time to show.
    servePage("/post-1",
              "<a style='background: #E8912A' href='smb://files.example/a' "
              "onclick='setTimeout(() => fetch(`/tapped`), 300)'></a>");
    openRealArticle();
    repeatUntil([&] { tap(kMiddle); }, [&] { return requestsFor("/tapped") > 0; });
    EXPECT_EQ(otherProgram->objectName(), "");
    EXPECT_EQ(colorAt(kMiddle), kOrange);

    // Taken back before otherProgram is destroyed, as the handler would otherwise point to a dead
    // object.
    QDesktopServices::unsetUrlHandler("smb");
    pressBack();
    settle();
}

TEST_F(NewsTest, SaysAnArticleThatCannotBeReadByItsDeadlineIsNotAvailableAndHangsUp)
{
    // Three ways to stall: no answer at all, headers without a body, and an article that loads but
    // whose link leads to the second kind.
    blog.hold("/never-answers");
    blog.hold("/sends-its-headers", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n");
    servePage("/links-to-it", "<a style='background: #E8912A' href='/sends-its-headers'></a>");
    const struct {
        QString title;
        QString opened;
        QString held;
    } cases[] = {
        {"Never answers", "/never-answers", "/never-answers"},
        {"Sends its headers", "/sends-its-headers", "/sends-its-headers"},
        {"Links to it", "/links-to-it", "/sends-its-headers"},
    };
    QJsonArray posts;
    for (const auto& each : cases)
        posts.append(
            wordPressPost(int(posts.size()) + 1, blog.address(each.opened), each.title, "<p>Text</p>"));
    publish(posts);
    useRealWebView();
    startAtMainMenu();
    openNews();

    for (const auto& each : cases) {
        SCOPED_TRACE(each.title.toStdString());
        // Two of the cases hold the same address, so only a request beyond this count belongs to
        // the present round.
        const auto asked = requestsFor(each.held);
        const auto isHeld = [&] { return requestsFor(each.held) > asked && blog.isHolding(); };
        choose(each.title.toUpper());
        if (each.held != each.opened) {
            waitUntil([&] { return colorAt(kMiddle) == kOrange; });
            repeatUntil([&] { tap(kMiddle); }, isHeld);
        }
        waitUntil(isHeld);
        // The load began less than three seconds before: during the slide, or at the tap on the link.
        wait(Loader::DEADLINE - 3000);
        // Up to three seconds are left at this point; the second wait makes up the full deadline,
        // after which the message must be there.
        EXPECT_FALSE(shows(kUnavailable));
        wait(3000);
        EXPECT_TRUE(shows(kUnavailable));
        waitUntil([&] { return !blog.isHolding(); });
        // In the third case the page with the link was on display; it must not stay behind the
        // message.
        EXPECT_NE(colorAt(kMiddle), kOrange);
        pressBack();
        settle();
    }
}

TEST_F(NewsTest, KeepsAnArticleOnDisplayWhenItsPictureHasNotComeByTheDeadline)
{
    servePage("/post-1", "<a style='background: #E8912A'></a><img src='/never.png'>");
    blog.hold("/never.png");
    openRealArticle();
    wait(Loader::DEADLINE);
    // The deadline ends the wait for the picture and closes its connection, but an article that is
    // already readable is not taken away.
    waitUntil([&] { return !blog.isHolding(); });
    EXPECT_EQ(colorAt(kMiddle), kOrange);
    EXPECT_FALSE(shows(kUnavailable));
}

TEST_F(NewsTest, HangsUpOnAnArticleWithoutEndByTheDeadlineAndKeepsWhatItShows)
{
    blog.hold("/post-1", page("<a style='background: #E8912A'></a><p>Words"));
    openRealArticle();
    const QByteArray words = QByteArray(" without end").repeated(5000);
    // Sends 60,000 bytes for each second of virtual time, so the reply never falls silent and only
    // the deadline can end it. The loop stops early once the connection is closed.
    for (int second = 0; second < Loader::DEADLINE / 1000 && blog.isHolding(); ++second) {
        blog.send(words);
        wait(1000);
    }
    waitUntil([&] { return !blog.isHolding(); });
    EXPECT_EQ(colorAt(kMiddle), kOrange);
    EXPECT_FALSE(shows(kUnavailable));
}

TEST_F(NewsTest, KeepsALinkThatIsNoWebAddressOutOfTheWebView)
{
    QJsonObject local = post(1, "Local");
    local["link"] = "file:///etc/hostname";
    publish({local});
    startAtMainMenu();
    openNews();
    choose("LOCAL");
    EXPECT_TRUE(shows(kUnavailable));
    // The address is refused before a view is made, so the scripted service has none to show.
    EXPECT_FALSE(webViews.view);
}

TEST_F(NewsTest, SaysSoWhereThereIsNoWebView)
{
    Device::setWebViews(nullptr);
    openArticle();
    // The text may be broken into lines; simplified() turns the breaks into spaces so that the
    // words are found wherever it wraps.
    EXPECT_TRUE(texts(screen()).first().simplified().contains("NOT SUPPORTED"));
    screenshot("news-no-web-view");
    goBack();
    EXPECT_EQ(screenID(), ScreenId::POST_LIST);
}

} // namespace
