/*
 * Drives the loads of posts, sponsor pictures and e-mail registration against a loopback server
 * that stands in for both the website and the back end. A test first serves a reply, then calls
 * DataManager or StateMachine, then lets finishLoads run the requests to their end. Results are
 * read from the recorded events in heard, from StateMachine's fields or from the stores, and the
 * server's request list shows whether a call went to the network at all.
 */
#include "Settings.h"
#include "support/LogicTest.h"
#include "support/LoopbackServer.h"
#include "support/WordPress.h"

namespace {

const QString kAddUser = "/app/app_add_app_user.php";
const QString kRemoveUser = "/app/app_remove_app_user.php";

} // namespace

class OnlineContentTest : public LogicTest {
protected:
    // The server is a member, so it already has its address when this body runs. Listening begins
    // after the setup, so heard.at(0) is the first event of the test itself.
    OnlineContentTest()
    {
        Settings::website_url = Settings::backend_url = server.address();
        start();
        completeSetup();
        listenFor({"POST_LIST_LOADED", "POST_LOADED", "SPONSOR_BANNER_LOADED", "LOADING_ERROR"});
    }

    /// Asks for the news, and gives the number of requests that the site has had so far.
    qsizetype visitNews()
    {
        // The count returned covers the whole test, not this visit, so a visit answered from the
        // held list returns the same number as the one before.
        DataManager::getOnlinePostList(1);
        finishLoads();
        return server.requests.size();
    }

    LoopbackServer server;
};

TEST_F(OnlineContentTest, ReadsPostsAndKeepsOnlyWebAddresses)
{
    // Posts 5, 6, 7 and 10 pass. Post 6 loses its file link but has a title, and post 7 has a link
    // but a number for a title. Post 8 has a mailto link and a blank title, post 9 only tags
    // around a blank, so both go, as does the null. Post 10 has no link, yet its title shows an
    // ampersand.
    server.serve(kPostList, R"([
        {"id": 5, "link": "https://blog.example/5", "title": {"rendered": "Čaj"}, "excerpt": {"rendered": "<p>x</p>"},
         "_embedded": {"wp:featuredmedia": [
            {"media_details": {"sizes": {"thumbnail": {"source_url": "https://blog.example/5.jpg"}}}}]}},
        {"id": 6, "link": "file:///etc/passwd", "title": {"rendered": "Voda"}, "_embedded": {"wp:featuredmedia": []}},
        null,
        {"id": 7, "link": "https://blog.example/7", "title": 3, "excerpt": {"rendered": "<p>y</p>"}},
        {"id": 8, "link": "mailto:ana@example.com", "title": {"rendered": " \n "}, "excerpt": {"rendered": "<p>z</p>"}},
        {"id": 9, "title": {"rendered": "<b> </b>"}},
        {"id": 10, "title": {"rendered": "<b>&amp;</b>"}}])");
    visitNews();

    // A post needs a title or a link to be shown; a title that shows nothing is none.
    const QList<BlogPost> posts = heard.at(0).posts();
    ASSERT_EQ(posts.size(), 4);
    EXPECT_THAT(
        posts[0],
        testing::FieldsAre(5, "https://blog.example/5", "Čaj", "<p>x</p>", "https://blog.example/5.jpg"));
    EXPECT_THAT(posts[1], testing::FieldsAre(6, "", "Voda", "", ""));
    EXPECT_THAT(posts[2], testing::FieldsAre(7, "https://blog.example/7", "", "<p>y</p>", ""));
    EXPECT_EQ(posts[3].id, 10);
}

TEST_F(OnlineContentTest, TakesTheFirstHundredPostsAndHoldsOnlyWhatItShows)
{
    QJsonArray reply;
    for (int id = 1; id <= 101; ++id) {
        QJsonObject post =
            wordPressPost(id, QString("https://blog.example/%1").arg(id), "Title", "<p>Text</p>");
        // Each text is 10,000 characters long, so even two of them would reach the limit of 20,000
        // bytes checked at the end.
        post["content"] = QJsonObject{{"rendered", QString("word ").repeated(2000)}};
        reply.append(post);
    }
    server.serve(kPostList, QJsonDocument(reply).toJson());
    visitNews();

    ASSERT_THAT(heardTypes(), ElementsAre("POST_LIST_LOADED"));
    const QList<BlogPost> posts = heard[0].posts();
    ASSERT_EQ(posts.size(), 100);
    EXPECT_EQ(posts.first().id, 1);
    EXPECT_EQ(posts.last().id, 100);
    // The list is held for a quarter of an hour: the articles' text, which no row shows, is not kept.
    EXPECT_LT(std::get<QJsonDocument>(heard[0].data).toJson(QJsonDocument::Compact).size(), 100 * 200);
}

TEST_F(OnlineContentTest, AListIsReusedForFifteenMinutesOrUntilTheLanguageChanges)
{
    server.serve(kPostList, R"([{"id": 1, "title": {"rendered": "Čaj"}}])");
    EXPECT_EQ(visitNews(), 1);

    // 900,000 ms are exactly fifteen minutes, and the list is still reused at that age. The event
    // is there without finishLoads, so a held list is announced during the call itself.
    Clock::advance(900'000);
    DataManager::getOnlinePostList(1);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[1].posts().size(), 1);
    EXPECT_EQ(Loader::networkLoadsUnderWay(), 0);

    Clock::advance(1);
    EXPECT_EQ(visitNews(), 2);
    // A load time in 2015 makes the list too old although the clock has not moved.
    StateMachine::post_list_loaded_timestamp = QDate(2015, 2, 1).startOfDay();
    EXPECT_EQ(visitNews(), 3);
}

TEST_F(OnlineContentTest, AFailedUnreadableOrShapelessListIsAnErrorAndIsNotReused)
{
    // None of these replies yields a post that can be shown, whether through its status, its
    // format or its content. An empty list counts as a failure too.
    const std::pair<QByteArray, int> failures[] = {
        {"[]", 503},
        {"<html>Sign in to this network</html>", 200},
        {R"({"code": "rest_no_route", "message": "No route was found", "data": {"status": 404}})", 200},
        {"[]", 200},
        {"[1, 2, 3]", 200},
        {"[{}]", 200},
        {R"([{"id": 4, "link": "file:///etc/passwd", "title": {"rendered": " "}, "excerpt": {"rendered": "x"}}])",
         200},
    };
    for (const auto& [reply, status] : failures) {
        server.serve(kPostList, reply, status);
        visitNews();
    }
    const auto count = qsizetype(std::size(failures));
    server.serve(kPostList, R"([{"link": "https://blog.example/1"}])");
    // Had one of the failures been held for reuse, the next visit would have sent no request and
    // the total would stay below eight.
    EXPECT_EQ(visitNews(), count + 1);
    ASSERT_EQ(heardTypes(), QStringList(count, "LOADING_ERROR") << "POST_LIST_LOADED");
    for (const DataManagerEvent& error : heard.first(count))
        EXPECT_NE(error.errorText(), "") << error.type.toStdString();
    EXPECT_EQ(heard.last().posts().size(), 1);
}

TEST_F(OnlineContentTest, LoadsOnePostAndTheSponsorsPicture)
{
    server.serve("/?json=get_post&id=7", R"({"status": "ok"})");
    server.serve("/sponsor.png", pngOfSize({30, 10}));
    // The file really exists in the install folder, so the error for it comes from refusing a
    // local address, not from a missing picture.
    writeFile(install + "/data/private.png", pngOfSize({1, 1}));
    DataManager::initCachedLoading();

    DataManager::getOnlinePost(7);
    DataManager::getOnlinePost(8);
    finishLoads();
    for (const QString& address :
         {server.address("/sponsor.png"), server.address("/sponsor.png"), {"data/private.png"}}) {
        DataManager::loadSponsorBanner(address);
        finishLoads();
    }
    // Each banner load finishes before the next begins, so the closing error belongs to the local
    // file. The two post loads together raise one event and no error.
    EXPECT_THAT(
        heardTypes(),
        ElementsAre("POST_LOADED", "SPONSOR_BANNER_LOADED", "SPONSOR_BANNER_LOADED", "LOADING_ERROR"));
    // The refused third address leaves the earlier picture in place.
    EXPECT_EQ(DataManager::sponsor_banner_bitmap.size(), QSize(30, 10));
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(OnlineContentTest, AnAddressIsStoredOnlyWhenTheBackEndSaysDone)
{
    StateMachine::updateEmail("no address");
    for (const char* reply : {"", "done=0", "done=", "other=1", "done=1"}) {
        // Checked before each reply is served, so it judges the reply of the round before: an
        // empty body, "done=0", "done=" and "other=1" must all leave the address unset.
        EXPECT_EQ(StateMachine::email, "") << "before " << reply;
        server.serve(kAddUser, reply);
        StateMachine::updateEmail("ana@example.com");
        finishLoads();
    }
    // Five replies, five requests: "no address" was turned down without asking the back end.
    ASSERT_EQ(server.requests.size(), 5);
    EXPECT_EQ(QString(server.requests[0].body),
              "babybirthday=2024-1-5+00%3A00%3A00&babyname=Luka&babysex=male&email=ana%40example.com");

    // A fresh start shows that the address came from the store and not from memory.
    start();
    EXPECT_EQ(StateMachine::email, "ana@example.com");
    server.serve(kRemoveUser, "done=1");
    StateMachine::removeEmail(StateMachine::email);
    finishLoads();
    // The fallback "absent" tells a missing key from an empty one: a removal must write an empty
    // address.
    EXPECT_EQ(stored("orvena_0001")["email"].toString("absent"), "");
}

TEST_F(OnlineContentTest, ASuccessStoresTheAddressOfItsOwnRequest)
{
    server.hold(kAddUser);
    StateMachine::updateEmail("first@example.com");
    // The first request has to reach the server before the reply is changed, or it would get the
    // 500 meant for the second.
    waitUntil([&] { return server.isHolding(); });
    server.serve(kAddUser, "", 500);
    StateMachine::updateEmail("second@example.com");
    server.release("done=1");
    finishLoads();
    EXPECT_EQ(StateMachine::email, "first@example.com");
}
