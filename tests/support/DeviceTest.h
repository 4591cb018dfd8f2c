#pragma once

#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/io/Loader.h"
#include "support/Printers.h"
#include "support/TestFiles.h"
#include "support/Waiting.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

/// A test on a device of its own: empty storage and install folders, and virtual time.
class DeviceTest : public testing::Test {
protected:
    DeviceTest()
    {
        Clock::setVirtualTime(QDateTime(QDate(2024, 7, 15), QTime(12, 0)));
        Device::setStorageFolder(storage);
        Device::setInstallFolder(install);
    }

    ~DeviceTest() override
    {
        Device::setStorageFolder({});
        Device::setInstallFolder({});
        Device::setSystemDescription({});
        Device::setBrowser({});
    }

    /// Lets the load that `start` begins end, and gives the types of the loader's notices, joined.
    QString outcome(Loader& loader, const std::function<void()>& start)
    {
        QString notices;
        QObject listener;
        for (const QString& type : {Event::COMPLETE, Event::IO_ERROR})
            loader.addEventListener(type, &listener, [&](const Event& notice) { notices += notice.type; });
        start();
        EXPECT_EQ(notices, "") << "A load must not end within the call that starts it";
        finishLoads();
        return notices;
    }

    QString outcome(Loader& loader, const QString& address)
    {
        return outcome(loader, [&] { loader.load(address); });
    }

    QTemporaryDir root;
    const QString storage = root.filePath("storage");
    const QString install = root.filePath("my app");
};
