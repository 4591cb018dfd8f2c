#include "durability/Save.h"
#include "support/LogicTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <csignal>
#include <iostream>

class KillTest : public LogicTest {
protected:
    static constexpr int KILLS = 200;

    /// Runs the saver and kills it at a random moment, from the start of its logic on.
    void killSaver()
    {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(SAVER_PROGRAM, {storage, QString::number(nextNumber)});
        QByteArray reports;
        for (const int awaited = random.bounded(1, 4); reports.count('\n') < awaited;) {
            ASSERT_TRUE(saver.waitForReadyRead(60'000)) << "The saver stopped by itself";
            reports += saver.readAll();
        }
        QThread::usleep(random.bounded(longestPause));
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(60'000));
        ASSERT_EQ(saver.exitCode(), SIGKILL);

        for (const QByteArray& line : (reports + saver.readAll()).split('\n')) {
            if (const int number = line.toInt()) {
                returned.append(number);
                nextNumber = number + 1;
            }
        }
        // The save that was under way may or may not be there, so its number is not used again.
        ++nextNumber;
    }

    /// The returned saves that the running logic knows nothing of.
    QList<int> missingSaves() const
    {
        QSet<qint64> found;
        for (const ReviewObject& review : StateMachine::getReviews().foods)
            found.insert(review.item_id);
        for (const MeasurementObject& weight : StateMachine::getMeasurements().weights)
            found.insert(weight.UID);

        QList<int> missing = returned;
        missing.removeIf([&](int number) {
            return kindOfSave(number) == Save::Profile ? number <= StateMachine::baby_name.toInt()
                                                       : found.contains(number);
        });
        return missing;
    }

    /// All but the stores' files and, beside each, at most the temporary file of a write that a kill cut
    /// short.
    QStringList unexpectedFiles() const
    {
        QStringList files = QDir(storage).entryList(QDir::Files | QDir::Hidden);
        for (const QString store : {"orvena_0001", "reviews_0001", "measurements_0001"}) {
            files.removeOne(store + ".json");
            if (const qsizetype leftover =
                    files.indexOf(QRegularExpression(store + R"(\.json\.tmp-[0-9a-z]+)"));
                leftover >= 0)
                files.removeAt(leftover);
        }
        return files;
    }

    QRandomGenerator random{1};
    QList<int> returned;
    int nextNumber = 1;
    /// In microseconds.
    int longestPause = 0;
};

TEST_F(KillTest, NoReturnedSaveIsLostAndNoLeftoversPileUp)
{
    start();
    QElapsedTimer fourSaves;
    fourSaves.start();
    completeSetup();
    // Long enough for a kill to fall anywhere within a save, however slow or fast this disk is.
    longestPause = int(std::clamp<qint64>(fourSaves.nsecsElapsed() / 2000, 1000, 50'000));

    int killsWithLeftovers = 0;
    for (int kill = 1; kill <= KILLS; ++kill) {
        SCOPED_TRACE("Kill " + std::to_string(kill));
        StateMachine::shutDown();
        ASSERT_NO_FATAL_FAILURE(killSaver());
        killsWithLeftovers += !QDir(storage).entryList({"*.tmp-*"}).isEmpty();

        // A store that did not read would now be lying aside under another name.
        start();
        ASSERT_THAT(unexpectedFiles(), IsEmpty());
        ASSERT_TRUE(StateMachine::setup_completed);
        ASSERT_THAT(missingSaves(), IsEmpty());
    }
    std::cout << KILLS << " kills, " << returned.size() << " returned saves, a temporary file after "
              << killsWithLeftovers << " of the kills\n";
}
