#include "platform/io/LocalStore.h"

#include "platform/io/StorageLock.h"
#include "support/DeviceTest.h"

#include <QDir>

#include <csignal>
#include <ctime>
#include <sys/resource.h>

using LocalStoreTest = DeviceTest;

namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny = {8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

void setTimeZone(const QByteArray& zone)
{
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
}

} // namespace

TEST_F(LocalStoreTest, KeepsWideIdsAndCalendarDaysInAPrivateFile)
{
    const QByteArray home = qgetenv("TZ");
    const qint64 id = (1LL << 62) + 1;
    setTimeZone("EAST-13");
    LocalStore written("main");
    written.setValue("id", id);
    written.setDate("birthday", QDate(2024, 2, 29));
    ASSERT_TRUE(written.flush());

    setTimeZone("WEST+11");
    const LocalStore read("main");
    EXPECT_EQ(read.value("id").toInteger(), id);
    EXPECT_EQ(read.date("birthday"), QDate(2024, 2, 29));
    EXPECT_FALSE(QFile::permissions(storage + "/main.json") & (QFile::ReadGroup | QFile::ReadOther));
    setTimeZone(home);
}

TEST_F(LocalStoreTest, AFullDiskLeavesTheOldFileAndTheNextFlushMakesGood)
{
    LocalStore store("main");
    store.setValue("name", "Ana");
    store.flush();

    store.setValue("name", "Mia");
    EXPECT_FALSE((FullDisk(), store.flush()));
    EXPECT_EQ(LocalStore("main").value("name").toString(), "Ana");
    EXPECT_THAT(QDir(storage).entryList(QDir::Files), testing::ElementsAre("main.json"));

    store.setValue("units", "metric");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(LocalStore("main").value("name").toString(), "Mia");
}

TEST_F(LocalStoreTest, AFailedFlushIsMadeGoodByThatOfAnotherStore)
{
    LocalStore rarelyWritten("measurements");
    rarelyWritten.setValue("weight", 7);
    ASSERT_FALSE((FullDisk(), rarelyWritten.flush()));

    ASSERT_TRUE(LocalStore("main").flush());
    EXPECT_EQ(LocalStore("measurements").value("weight").toInt(), 7);
}

TEST_F(LocalStoreTest, AFailedFlushIsTriedAgainOnClosing)
{
    {
        LocalStore store("main");
        store.setValue("name", "Ana");
        ASSERT_FALSE((FullDisk(), store.flush()));
    }
    EXPECT_EQ(LocalStore("main").value("name").toString(), "Ana");
}

TEST_F(LocalStoreTest, EveryUnreadableFileIsSetAsideAndNoneOverwritten)
{
    const QByteArrayList damaged = {R"({"name": "An)", "[1, 2]", QByteArray(64, '\0')};
    for (const QByteArray& bytes : damaged) {
        writeFile(storage + "/main.json", bytes);
        LocalStore store("main");
        EXPECT_TRUE(store.value("name").isUndefined());
        EXPECT_TRUE(store.flush());
    }
    for (int i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(readFile(storage + "/main.json.unreadable-" + QString::number(i + 1)), damaged[i]);
}

TEST_F(LocalStoreTest, OnlyOneCopyHoldsAStorageFolder)
{
    {
        const StorageLock first(storage);
        EXPECT_TRUE(first.isHeld());
        EXPECT_TRUE(StorageLock(storage).errorString().contains("already running"));
        EXPECT_TRUE(StorageLock(root.filePath("other")).isHeld());
    }
    EXPECT_TRUE(StorageLock(storage).isHeld());

    writeFile(root.filePath("file"), "");
    EXPECT_FALSE(StorageLock(root.filePath("file")).isHeld());
}
