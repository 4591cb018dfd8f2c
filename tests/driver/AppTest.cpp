/*
 * Sets up and steers a run of the whole application for tests in a temporary folder. Calls to the
 * device's exit and browser functions are recorded instead of carried out, and StateMachine and
 * the navigator are reached through static members, so only one run can be under way at a time.
 * Actions end with settle(), so a caller finds the screen at rest.
 */
#include "driver/AppTest.h"

#include "platform/device/Device.h"
#include "platform/kit/ScreenNavigator.h"
#include "styledcontrols/BabyHeader.h"
#include "support/TestFiles.h"
#include "ui/ImageButton.h"
#include "ui/VexelScene.h"

#include <QFile>
#include <QJsonDocument>

#include <filesystem>

AppTest::AppTest()
{
    Device::setStorageFolder(folder.filePath("storage"));
    Device::setInstallFolder(ORVENA_BUILD_FOLDER);
    Device::setSystemDescription("Android");
    Device::setExitHandler([this] { ++exitRequests; });
    Device::setBrowser([this](const QString& address) { openedInBrowser.append(address); });
}

AppTest::~AppTest()
{
    // The handlers capture this object, so the application has to be gone before they are cleared
    // and the members destroyed.
    quit();
    Device::setExitHandler({});
    Device::setBrowser({});
}

void AppTest::completeFirstRun(const Profile& profile)
{
    quit();
    StateMachine::init();
    StateMachine::acceptEula();
    StateMachine::selectLanguage(profile.language);
    StateMachine::setUnitSystem(profile.units);
    StateMachine::updateBabyInfo(profile.birthday, profile.name, profile.gender);
    StateMachine::completeSetup();
    // Writes and closes the stores, so that the application can open them itself as on any later
    // start.
    StateMachine::shutDown();
}

void AppTest::start()
{
    quit();
    // The window comes first because the application is added to its stage. The resize event
    // follows once the application is there to receive it.
    openWindow(stageSize);
    application = std::make_unique<Orvena>();
    application->addTo(nativeStage());
    nativeStage().dispatchEventWith(Event::RESIZE);
    wait(1000);
}

void AppTest::startAtMainMenu(const Profile& profile)
{
    completeFirstRun(profile);
    start();
    settle();
    ASSERT_EQ(screenID(), ScreenId::MAIN_MENU);
}

void AppTest::choose(const QString& text)
{
    // A failed ASSERT leaves only this function, so the calling test goes on.
    ASSERT_TRUE(findText(text)) << text.toStdString()
                                << " is not among: " << texts().join(" | ").toStdString();
    scrollTo(findText(text));
    tap(text);
    settle();
}

void AppTest::goBack()
{
    tap(find<ImageButton>(find<BabyHeader>(screen())));
    settle();
}

void AppTest::open(const QString& screenId)
{
    VexelScene::navigator->showScreen(screenId);
    settle();
}

QString AppTest::screenID() const
{
    return VexelScene::navigator ? VexelScene::navigator->activeScreenID() : QString();
}

Screen* AppTest::screen() const
{
    return VexelScene::navigator->activeScreen();
}

QJsonObject AppTest::stored(const QString& storeName) const
{
    return QJsonDocument::fromJson(readFile(Device::storageFolder() + '/' + storeName + ".json")).object();
}

void AppTest::replacePackagedFile(const QString& path, const QByteArray& content)
{
    // The path may be a link into the build folder, and writing through it would change the file
    // for every other test. Removing it first deletes only the link.
    removePackagedFile(path);
    writeFile(folder.filePath(path), content);
}

void AppTest::removePackagedFile(const QString& path)
{
    useOwnPackagedFiles();
    QFile::remove(folder.filePath(path));
}

void AppTest::screenshot(const QString& name)
{
    if (const QString target = qEnvironmentVariable("ORVENA_SCREENSHOTS"); !target.isEmpty())
        picture().save(target + '/' + name + ".png");
}

void AppTest::useOwnPackagedFiles()
{
    // The install folder itself records whether the links were already made, so later calls do
    // nothing.
    if (Device::installFolder() == folder.path())
        return;
    namespace fs = std::filesystem;
    const fs::path built = ORVENA_BUILD_FOLDER;
    for (const auto& entry : fs::recursive_directory_iterator(built / "data")) {
        // The path relative to the build folder keeps its leading "data", so data/a.json there
        // becomes data/a.json in the temporary folder.
        const fs::path own = folder.path().toStdString() / entry.path().lexically_relative(built);
        fs::create_directories(own.parent_path());
        if (!entry.is_directory())
            fs::create_symlink(entry.path(), own);
    }
    // Switched only once all the links exist, so the application never sees a partial set.
    Device::setInstallFolder(folder.path());
}
