/*
 * Checks the loaders that keep a copy of what they download, against a loopback server and a cache
 * folder below the test's root. The fixture points the static cache settings at that folder and
 * resets them at the end. Most cases go through fetch, which makes a new loader per call, so what
 * carries over from one fetch to the next is the copy on disk and the state of the server. The
 * server's list of requests then tells whether an answer came from the network or from the copy.
 */
#include "net/loader/LocalCacheNetStream.h"
#include "net/loader/LocalCacheURLLoader.h"
#include "net/loader/NetClassFactory.h"
#include "support/DeviceTest.h"
#include "support/LoopbackServer.h"
#include "support/RefusedWrites.h"

#include <QDir>

class CachingLoaderTest : public DeviceTest {
protected:
    static constexpr bool CACHE_FIRST = false, REMOTE_FIRST = true;

    // The members below are initialised before this body runs, so cache already has its value
    // here.
    CachingLoaderTest() { LocalCacheSettings::setWorkingDirectory(cache); }
    ~CachingLoaderTest() override { LocalCacheSettings::reset(); }

    /// What a new loader brings, or "failed".
    QString fetch(const QString& address, bool remoteFirst, const QUrl& context = {})
    {
        LocalCacheURLLoader loader(context, remoteFirst);
        return outcome(loader, address) == Event::COMPLETE ? loader.text() : "failed";
    }

    const QString cache = root.filePath("my cache");
    LoopbackServer server;
    // Takes its address from server, so it must stay declared after it.
    const QString page = server.address("/a/page");
};

TEST_F(CachingLoaderTest, NamesCopiesAfterTheirAddresses)
{
    const QString address = "https://example.org:8080/a:b/c?d=1";
    // The scheme is dropped, and host and port become the top folder. The colon before the port is
    // spelled out, while the one in the path stays as it is.
    EXPECT_EQ(LocalCacheSettings::getCacheURL(address),
              cache + "/example.org__colon__8080/a:b/c__hatena__d=1");
    EXPECT_EQ(LocalCacheSettings::decode(LocalCacheSettings::encode(address)), address);
    // The spelled-out marks are recognised in capitals and mixed case too.
    EXPECT_EQ(LocalCacheSettings::decode("__HATENA____Colon__"), "?:");

    writeFile(root.filePath("file"), "");
    // A plain file cannot serve as the folder, and the refused call leaves the earlier setting in
    // place.
    EXPECT_THROW(LocalCacheSettings::setWorkingDirectory(root.filePath("file")), std::runtime_error);
    EXPECT_EQ(LocalCacheSettings::WORKING_DIRECTORY(), cache);
}

TEST_F(CachingLoaderTest, CacheFirstDownloadsOnceAndRemoteFirstFallsBackOnTheCopy)
{
    const QString target = "/a/b%20c?size=2";
    const QString address = server.address(target);
    server.serve(target, "old");
    EXPECT_EQ(fetch(address, CACHE_FIRST), "old");
    server.serve(target, "new");
    EXPECT_EQ(fetch(address, CACHE_FIRST), "old");
    // Two fetches but one request: the second was answered from the copy, although the server had
    // "new" by then.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(fetch(address, REMOTE_FIRST), "new");

    server.stop();
    EXPECT_EQ(fetch(address, REMOTE_FIRST), "new");
    EXPECT_EQ(fetch(page, REMOTE_FIRST), "failed");
    // The failed fetch of page, which belongs in the same folder, left no file behind.
    EXPECT_EQ(QFileInfo(LocalCacheSettings::getCacheURL(address)).dir().entryList(QDir::Files).size(), 1);
}

TEST_F(CachingLoaderTest, ACacheFirstLoaderTriesTheNetworkOnlyOnce)
{
    // One loader serves both loads here, unlike in fetch, because what it remembers between them
    // is the point.
    LocalCacheURLLoader loader;
    EXPECT_EQ(outcome(loader, page), Event::IO_ERROR);
    server.serve("/a/page", "there now");
    EXPECT_EQ(outcome(loader, page), Event::IO_ERROR);
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(CachingLoaderTest, ACutDownloadOrAFailedWriteNeverSpoilsTheCache)
{
    const QString copy = LocalCacheSettings::getCacheURL(page);
    // The header promises 100 bytes, but 4 arrive.
    server.serveRaw("/a/page", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    EXPECT_EQ(fetch(page, CACHE_FIRST), "failed");
    EXPECT_FALSE(QFile::exists(copy));

    writeFile(copy, "old");
    server.serve("/a/page", "a newer page");
    // The limit holds to the end of the scope, so the old copy has to be written before it.
    const FileSizeLimit fullDisk;
    EXPECT_EQ(fetch(page, REMOTE_FIRST), "old");
}

TEST_F(CachingLoaderTest, AnAddressThatLeavesItsHostsFolderNeverTouchesTheDisk)
{
    writeFile(root.filePath("secret"), "secret");
    writeFile(cache + "/store.json", "secret");
    server.serve("/a/page", "page");
    // Makes the one request counted below and creates the host's folder, so that the climbing
    // addresses have a real folder to climb out of.
    fetch(page, CACHE_FIRST);

    // The first two climb out through the path. The others have dots, nothing or the name of a
    // file in the cache where the host belongs.
    for (const QString& address : QStringList{
             server.address("/../../secret"), server.address("/../store.json"), "http://../secret",
             "http://" + root.filePath("secret"), "http://store.json", "http://./store.json", "http"}) {
        EXPECT_EQ(fetch(address, CACHE_FIRST), "failed") << address.toStdString();
        EXPECT_EQ(fetch(address, REMOTE_FIRST), "failed") << address.toStdString();
    }
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(CachingLoaderTest, ARelativeAddressIsResolvedAgainstTheContext)
{
    const QString copy = LocalCacheSettings::getCacheURL(page);
    const QString folder = QFileInfo(copy).path();
    writeFile(folder + "/sibling", "local");
    server.serve("/a/sibling", "remote");

    EXPECT_EQ(fetch("sibling", CACHE_FIRST, QUrl::fromLocalFile(copy)), "local");
    EXPECT_EQ(fetch("sibling", CACHE_FIRST, QUrl::fromLocalFile(folder)), "local");
    // A context inside the cache also stands for the address it was copied from, so remote first
    // asks the server for /a/sibling.
    EXPECT_EQ(fetch("sibling", REMOTE_FIRST, QUrl::fromLocalFile(copy)), "remote");
}

TEST_F(CachingLoaderTest, TheFactoryHandsOutCachingKindsOnlyWhileTheyAreRegistered)
{
    server.serve("/a/page", "film");
    const auto play = [&] {
        const auto stream = NetClassFactory::createNetStream({});
        return outcome(*stream, [&] { stream->play(page); });
    };
    NetClassFactory::initialize({}, {}, NetClassFactory::kind<LocalCacheNetStream>);
    EXPECT_EQ(play(), Event::COMPLETE);
    server.stop();
    // With the server stopped, this can only come from the copy that the first play stored.
    EXPECT_EQ(play(), Event::COMPLETE);
    NetClassFactory::initialize();
    EXPECT_EQ(play(), Event::IO_ERROR);
}
