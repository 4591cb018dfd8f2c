#pragma once

#include "core/StateMachine.h"
#include "driver/WindowDriver.h"
#include "platform/kit/Screen.h"
#include "ui/Orvena.h"

#include <QJsonObject>
#include <QTemporaryDir>

/// Runs the whole application, with the real content, on a storage folder of its own.
class AppTest : public testing::Test, public WindowDriver {
public:
    /// What a parent entered in the first run. The baby is 7 months old at `startTime`.
    struct Profile {
        QString language = StateMachine::LANG_EN;
        QString name = "Mia";
        QString gender = StateMachine::GENDER_FEMALE;
        QDate birthday{2025, 7, 20};
        QString units = StateMachine::UNITS_METRIC;
    };

    AppTest();
    ~AppTest() override;

    /// Fills the stores as a completed first run leaves them.
    void completeFirstRun(const Profile& profile);
    void completeFirstRun() { completeFirstRun({}); }
    /// Starts the application, ending a run under way, and waits for its first screen.
    void start();
    /// A completed first run, a start, and the wait until the main menu is ready.
    void startAtMainMenu(const Profile& profile);
    void startAtMainMenu() { startAtMainMenu({}); }
    void quit() { application.reset(); }

    /// Waits until the slides, fades and packaged loads that follow a tap are over.
    void settle() { wait(3000); }
    /// Taps that text, scrolling to it first, and settles.
    void choose(const QString& text);
    /// Taps the header's left button and settles.
    void goBack();
    /// Asks the navigator for a screen directly, and settles.
    void open(const QString& screenId);

    QString screenID() const;
    Screen* screen() const;
    /// What a store's file holds now.
    QJsonObject stored(const QString& storeName) const;

    /// Both change only this test's view of the packaged files; `path` starts with "data/".
    void replacePackagedFile(const QString& path, const QByteArray& content);
    void removePackagedFile(const QString& path);

    /// Saves a picture of the stage as <name>.png in the folder that ORVENA_SCREENSHOTS names, if any.
    void screenshot(const QString& name);

    /// To be set before `start`.
    QSize stageSize{1080, 1920};
    /// What the application has asked of the device.
    int exitRequests = 0;
    QStringList openedInBrowser;

private:
    void useOwnPackagedFiles();

    QTemporaryDir folder;
    std::unique_ptr<Orvena> application;
};
