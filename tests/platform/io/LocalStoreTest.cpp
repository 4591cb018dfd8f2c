/*
 * Tests how a named store keeps its values in a JSON file under the test's storage folder, and
 * what happens when that file cannot be written, parsed or opened. Stores are mostly checked by
 * opening a second one of the same name, or by reading the bytes and listing the folder directly.
 * The helpers prepare what the platform makes awkward: a changed time zone, a socket in place of a
 * file, a listing that hides nothing. The last test covers the lock on the storage folder.
 */
#include "platform/io/LocalStore.h"

#include "platform/io/StorageLock.h"
#include "support/DeviceTest.h"
#include "support/RefusedWrites.h"

#include <QDir>

#include <ctime>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using LocalStoreTest = DeviceTest;
using testing::ElementsAre;

namespace {

// A null zone removes the variable, which is what qgetenv returns when TZ was unset, so a saved
// value can be passed back as it is. Without tzset the C library could go on using the former
// zone.
void setTimeZone(const QByteArray& zone)
{
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
}

/// Nobody can open it as a file.
void placeSocket(const QString& path)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const QByteArray name = QFile::encodeName(path);
    // Strictly less, so that at least one zero of the initialised array remains to end the path.
    ASSERT_LT(size_t(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Closing the descriptor leaves the socket's entry in the folder, and that entry is what the
    // test needs.
    close(socket);
}

// QDir::System is needed for the socket to be listed, and QDir::Hidden for names that begin with a
// dot.
QStringList everythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST_F(LocalStoreTest, KeepsWideIdsAndCalendarDaysInAPrivateFile)
{
    const QByteArray home = qgetenv("TZ");
    // Needs 63 bits, while a double holds 53: passed through one, the id would come back as 2^62
    // without the 1.
    const qint64 id = (1LL << 62) + 1;
    // POSIX zones count westwards, so this is UTC+13 and WEST+11 is UTC-11, a full day apart. A
    // birthday kept as an instant, midnight here, would read as 28 February there.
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
    // The temporary on the left of the comma lives to the end of the full expression, so the limit
    // covers this flush and is gone for the next.
    EXPECT_FALSE((FileSizeLimit(), store.flush()));
    EXPECT_EQ(LocalStore("main").value("name").toString(), "Ana");
    EXPECT_THAT(QDir(storage).entryList(QDir::Files), testing::ElementsAre("main.json"));

    // Changes another key, so the Mia read below shows that the failed flush had not dropped its
    // value.
    store.setValue("units", "metric");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(LocalStore("main").value("name").toString(), "Mia");
}

TEST_F(LocalStoreTest, AFailedFlushIsMadeGoodByThatOfAnotherStore)
{
    LocalStore rarelyWritten("measurements");
    rarelyWritten.setValue("weight", 7);
    ASSERT_FALSE((FileSizeLimit(), rarelyWritten.flush()));

    // This store has nothing of its own to write; its flush also carries out the one that failed
    // for measurements.
    ASSERT_TRUE(LocalStore("main").flush());
    EXPECT_EQ(LocalStore("measurements").value("weight").toInt(), 7);
}

TEST_F(LocalStoreTest, AFailedFlushIsTriedAgainOnClosing)
{
    {
        LocalStore store("main");
        store.setValue("name", "Ana");
        ASSERT_FALSE((FileSizeLimit(), store.flush()));
    }
    EXPECT_EQ(LocalStore("main").value("name").toString(), "Ana");
}

TEST_F(LocalStoreTest, EveryUnreadableFileIsSetAsideAndNoneOverwritten)
{
    // Broken off JSON, sound JSON that is not an object, and zero bytes. The copies are numbered
    // from 1 in the order they were met, so damaged[0] ends up in unreadable-1.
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

TEST_F(LocalStoreTest, AStoreThatCannotBeOpenedStaysAsItIsAndIsNeverWritten)
{
    const QString path = storage + "/main.json";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a socket", [&] { placeSocket(path); }},
        // As a restore by another user leaves it.
        {"a sound store that refuses its reader",
         [&] {
             writeFile(path, R"({"name": "Ana"})");
             QFile::setPermissions(path, {});
         }},
    };
    for (const auto& [name, place] : cases) {
        SCOPED_TRACE(name);
        // Needed in each round, as the one before removed the whole folder.
        QDir().mkpath(storage);
        place();
        {
            // The inner block ends this guard and the store before the checks, so anything written
            // while the store closes would be seen too.
            const PermissionsApply permissions;
            LocalStore store("main");
            EXPECT_TRUE(store.value("name").isUndefined());
            store.setValue("name", "Mia");
            EXPECT_FALSE(store.flush());
            EXPECT_FALSE(store.commit("units", "metric"));
            EXPECT_TRUE(LocalStore("other").flush());
        }
        // No unreadable copy may appear here: a file that cannot be opened is left in place,
        // unlike one that cannot be parsed.
        EXPECT_THAT(everythingIn(storage), ElementsAre("main.json", "other.json"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (QFileInfo(path).isFile()) {
            EXPECT_EQ(readFile(path), R"({"name": "Ana"})");
        }
        QDir(storage).removeRecursively();
    }
}

TEST_F(LocalStoreTest, NothingAtATemporaryNameBlocksAWriteNorOutlivesIt)
{
    // Where an earlier write kept its temporary file, a folder; beside it, what a killed write has left.
    QDir().mkpath(storage + "/main.json.tmp");
    // This leftover has to be gone after the flush, while the folder beside it stays.
    writeFile(storage + "/main.json.tmp-3f8k2", "{\"name\": ");

    LocalStore store("main");
    store.setValue("name", "Ana");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(LocalStore("main").value("name").toString(), "Ana");
    EXPECT_THAT(everythingIn(storage), ElementsAre("main.json", "main.json.tmp"));
}

TEST_F(LocalStoreTest, OnlyOneCopyHoldsAStorageFolder)
{
    {
        const StorageLock first(storage);
        EXPECT_TRUE(first.isHeld());
        // A second lock on the folder fails even within the same process, but a lock on another
        // folder does not. Once the block has destroyed the first, the folder can be locked again.
        EXPECT_TRUE(StorageLock(storage).errorString().contains("already running"));
        EXPECT_TRUE(StorageLock(root.filePath("other")).isHeld());
    }
    EXPECT_TRUE(StorageLock(storage).isHeld());

    writeFile(root.filePath("file"), "");
    EXPECT_FALSE(StorageLock(root.filePath("file")).isHeld());
}
