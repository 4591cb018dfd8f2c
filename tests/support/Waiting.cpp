/*
 * Turns the event loop by hand, with short naps, until a condition holds or 30 seconds have
 * passed.
 */
#include "support/Waiting.h"

#include "platform/device/Clock.h"
#include "platform/io/Loader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

void waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer patience(30'000);
    while (!condition()) {
        ASSERT_FALSE(patience.hasExpired()) << "What the test waits for does not happen";
        QCoreApplication::processEvents();
        // processEvents leaves objects marked by deleteLater alone, so they are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
}

void finishLoads()
{
    waitUntil([] {
        Clock::advance(0);
        return Loader::networkLoadsUnderWay() == 0;
    });
}
