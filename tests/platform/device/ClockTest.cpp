/*
 * Checks that timers fire at their due moments under virtual time and from the event loop under
 * real time.
 */
#include "platform/device/Clock.h"
#include "platform/device/Timer.h"

#include <QEventLoop>
#include <gtest/gtest.h>

namespace {

TEST(ClockTest, FiresVirtualTimersInOrderAtTheirOwnMoment)
{
    const QDateTime start(QDate(2026, 3, 5), QTime(12, 0));
    Clock::setVirtualTime(start);
    std::vector<qint64> fired;
    const auto note = [&] { fired.push_back(start.msecsTo(Clock::now())); };
    Timer late, early, chained;
    late.start(1000, note);
    // Starts at 300 and is due at 350, within the same advance.
    early.start(300, [&] { chained.start(50, note); });
    // The temporary timer is destroyed at the end of the statement, so 10 is missing from the
    // expected moments.
    Timer().start(10, note);

    Clock::advance(999);
    EXPECT_EQ(fired, std::vector<qint64>{350});
    Clock::advance(1);
    EXPECT_EQ(fired, (std::vector<qint64>{350, 1000}));
}

TEST(ClockTest, FiresRealTimersFromTheEventLoop)
{
    if (Clock::isVirtual())
        GTEST_SKIP() << "an earlier case in this process switched to virtual time";
    QEventLoop loop;
    Timer timer;
    const double start = Clock::elapsed();
    timer.start(20, [&] { loop.quit(); });
    loop.exec();
    EXPECT_GE(Clock::elapsed() - start, 20);
}

} // namespace
