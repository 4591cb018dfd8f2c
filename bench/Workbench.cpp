/*
 * Prepares a temporary folder for two benchmark programs and runs each as a child process. The
 * constructor sets the environment that the children inherit and writes the skins and the enlarged
 * catalogue, so both are ready before any run. Each run then waits for its child and appends the
 * reported figures to the caller's Samples, so repeated calls build up one list per name. The
 * folder is deleted with the Workbench.
 */
#include "Workbench.h"

#include "Probe.h"
#include "assets/Assets.h"
#include "assets/EmbeddedPictures.h"
#include "core/StateMachine.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <filesystem>

namespace {

const QString kFoodList = "/data/ENGLISH/food-list.json";

/// Leaves the stores as the first run does, for a baby of 7 months.
void completeFirstRun(const QString& storage)
{
    Device::setStorageFolder(storage);
    StateMachine::init();
    StateMachine::acceptEula();
    StateMachine::selectLanguage(StateMachine::LANG_EN);
    // Seven months last at most 215 days and eight at least 242, so 225 days means 7 months on any
    // date.
    StateMachine::updateBabyInfo(QDate::currentDate().addDays(-225), "Mia", StateMachine::GENDER_FEMALE);
    StateMachine::completeSetup();
    // This function runs many times in one process, each time with another storage folder, so the
    // state is shut down before the next init.
    StateMachine::shutDown();
}

void run(const QString& program, const QStringList& arguments, Samples& samples)
{
    QProcess process;
    // Messages of the child go straight to the terminal and stay out of the output that is parsed
    // below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double started = nowMs();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    // There is no time limit here; the children give up by themselves through Probe. A failed
    // start, a crash or a non-zero code ends the whole benchmark.
    Probe::require(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
                       && process.exitCode() == 0,
                   program + " to run to its end");
    for (const QString& line : QString(process.readAll()).split('\n', Qt::SkipEmptyParts))
        samples[line.section('\t', 0, 0)].push_back(line.section('\t', 1).toDouble());
    // The child reports a clock reading, not a duration. Started at 5000 and drawn at 6400, it
    // becomes 1400. Each program therefore has to report this figure once in every run.
    samples["first screen"].back() -= started;
}

} // namespace

Workbench::Workbench()
{
    // Both programs draw on the interface thread and smooth their text in grey, as the application always
    // does.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    qputenv("QSG_RENDER_LOOP", "basic");
    // Without scaling, the window size counts in real pixels on any display.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // They also share what a first start leaves behind: compiled shaders and compiled QML.
    qputenv("XDG_CACHE_HOME", folder.filePath("cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    writeYardstickSkins();
    writeTenfoldCatalogue();
}

void Workbench::runYardstick(Samples& samples)
{
    run("bench_yardstick", {ORVENA_BUILD_FOLDER + kFoodList, folder.filePath("skins")}, samples);
}

void Workbench::runOrvena(const QString& scenario, Setting setting, Samples& samples)
{
    // Every run gets a fresh folder, which is deleted only after run has waited for the child.
    const QTemporaryDir storage;
    if (setting != Setting::FirstRun)
        completeFirstRun(storage.path());
    // The temporary folder can stand in for the installation because it holds a full copy of data
    // with only the food list replaced.
    const QString install = setting == Setting::TenfoldCatalogue ? folder.path() : ORVENA_BUILD_FOLDER;
    run("bench_orvena", {scenario, install, storage.path()}, samples);
}

void Workbench::writeYardstickSkins()
{
    // The closing slash lets file names be appended directly. The folder must exist before the
    // first image is saved, since QImage::save does not create it.
    const QString skins = folder.filePath("skins/");
    for (const char* file : {"Lato-Bold.ttf", "Lato-Regular.ttf"})
        Files::write(skins + file, Skins::read(file));
    HeaderBtnMenu::pixels().save(skins + "header-menu.png");

    // Saves each named region of an atlas as a PNG of its own, so the yardstick can load plain
    // image files.
    const auto cutUp = [&](const TextureAtlas& atlas, const QImage& pixels) {
        for (const QString& name : atlas.names())
            pixels.copy(atlas.getTexture(name).region()).save(skins + name + ".png");
    };
    cutUp(Assets::getListAtlas(), List_atlas_Bitmap::pixels());
    cutUp(Assets::getFooterAtlas(), Footer_atlas_Bitmap::pixels());
}

void Workbench::writeTenfoldCatalogue()
{
    namespace fs = std::filesystem;
    fs::copy(ORVENA_BUILD_FOLDER "/data", folder.filePath("data").toStdString(), fs::copy_options::recursive);

    // The groups are repeated in turn, so that the part which is scrolled through looks the same.
    QFile file(ORVENA_BUILD_FOLDER + kFoodList);
    Probe::require(file.open(QIODevice::ReadOnly), "to read " + file.fileName());
    const QJsonArray groups = QJsonDocument::fromJson(file.readAll()).array();
    QJsonArray tenfold;
    // Groups A and B become A, B, A, B and so on, not A ten times and then B.
    for (int copy = 0; copy < 10; ++copy) {
        for (const QJsonValue group : groups)
            tenfold.append(group);
    }
    // Has to follow the copying of data, because it replaces the copied list.
    Probe::require(Files::write(folder.path() + kFoodList, QJsonDocument(tenfold).toJson()),
                   "to write the catalogue");
}
