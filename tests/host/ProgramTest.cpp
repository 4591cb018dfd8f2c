/*
 * Starts the built program as a separate process and judges it by its exit code and output. The
 * fixture holds the path and environment that launch() uses, so a test changes those first and
 * then runs. Output and errors come back as one text.
 */
#include "support/Printers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Runs the real program, on real time and on the display that the tests were given.
struct ProgramTest : testing::Test {
    ProgramTest()
    {
        // A platform set for the tests would be inherited, and the program would then not look for
        // a display.
        environment.remove("QT_QPA_PLATFORM");
        // What the system's libraries keep until the end is not the program's to answer for.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    }

    void launch(QProcess& process, const QStringList& arguments) const
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Away from the build folder, so files that are found only relative to it would be missed.
        process.setWorkingDirectory("/");
        process.start(path, arguments);
    }

    std::pair<int, std::string> run(const QStringList& arguments) const
    {
        QProcess process;
        launch(process, arguments);
        EXPECT_TRUE(process.waitForFinished());
        return {process.exitCode(), process.readAll().toStdString()};
    }

    QString path = ORVENA_BUILD_FOLDER "/orvena";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramTest, ExplainsItselfWithoutADisplay)
{
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Help and a bad option are answered before a display is needed, with codes 0 and 2. Only the
    // plain start gets as far as failing with 1.
    EXPECT_THAT(run({"--help"}), testing::Pair(0, HasSubstr("--storage")));
    EXPECT_THAT(run({"--size", "big"}), testing::Pair(2, HasSubstr("'big'")));
    EXPECT_THAT(run({}), testing::Pair(1, HasSubstr("no display")));
}

TEST_F(ProgramTest, InstalledStartsSilentlyAndKeepsASecondCopyOffItsStorage)
{
    const QTemporaryDir folder;
    QProcess install;
    install.start(CMAKE_COMMAND, {"--install", ORVENA_BUILD_FOLDER, "--prefix", folder.path()});
    ASSERT_TRUE(install.waitForFinished() && install.exitCode() == 0);
    EXPECT_TRUE(QFile::exists(folder.filePath("lib/orvena/data/ENGLISH/eula.txt")));

    // From here on launch() and run() use the installed copy.
    path = folder.filePath("bin/orvena");
    const QStringList arguments{"--size", "540x960", "--storage", folder.filePath("storage")};
    QProcess first;
    launch(first, arguments);
    const QDeadlineTimer deadline(60'000);
    // The stores' file shows that the first copy is up. waitForFinished(20) doubles as the pause
    // between looks and ends the test if the program stops early.
    while (!QFile::exists(folder.filePath("storage/orvena_0001.json")))
        ASSERT_FALSE(first.waitForFinished(20) || deadline.hasExpired()) << first.readAll().toStdString();

    EXPECT_THAT(run(arguments), testing::Pair(1, HasSubstr("storage")));
    // The refused second copy must leave the first one running.
    EXPECT_FALSE(first.waitForFinished(500));
    EXPECT_EQ(first.readAll().toStdString(), "");
    first.kill();
    first.waitForFinished();
}

} // namespace
