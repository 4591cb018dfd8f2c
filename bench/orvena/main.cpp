// The application under measurement.
// Usage: bench_orvena start|scroll|stalls|tour INSTALL_FOLDER STORAGE_FOLDER

#include "Probe.h"
#include "Settings.h"
#include "assets/EmbeddedPictures.h"
#include "core/DataManager.h"
#include "core/ScreenId.h"
#include "orvena/Visitor.h"
#include "platform/device/Device.h"
#include "platform/display/NativeStage.h"
#include "platform/kit/Screen.h"
#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/Scroller.h"
#include "platform/services/QtWebViewService.h"
#include "support/LoopbackServer.h"
#include "support/WordPress.h"
#include "ui/Orvena.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

#include <QBuffer>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

namespace {

void goToMainMenu(Probe& probe)
{
    Visitor(probe).arriveAt(ScreenId::MAIN_MENU);
    // The menu can appear before the catalogue is loaded, so arriving there is not enough.
    probe.waitUntil([] { return DataManager::local_data_loaded; }, "the catalogue");
}

void scroll(Probe& probe)
{
    goToMainMenu(probe);
    Visitor(probe).open(ScreenId::FOOD_LIST);
    // Without a name or a narrower type, findChild returns the screen's first child. The list must
    // therefore come before any other child, or the check below ends the run.
    const auto* list = VexelScene::navigator->activeScreen()->findChild<QObject*>();
    const auto* scroller = dynamic_cast<const Scroller*>(list);
    Probe::require(scroller, "a list");
    Probe::report("frame", probe.scroll([&] { return scroller->scrollPosition(); }));
}

/// Each step is taken for the first time in this run, so it pays for whatever it is the first to use.
void stalls(Probe& probe)
{
    Visitor visitor(probe);
    // The first call to takeLongestStall throws away what built up before the step, so the figure
    // covers the step alone.
    const auto measure = [&](const QString& name, const std::function<void()>& step) {
        probe.takeLongestStall();
        step();
        Probe::report(name, probe.takeLongestStall());
    };
    // Filters are opened by tapping the label of the current one. The steps thus depend on their
    // order: "search" starts from the filter that "filter" has chosen.
    const auto chooseFilter = [&](const QString& shownKey, const QString& rowKey) {
        visitor.tap(translated(shownKey));
        visitor.tap(translated(rowKey));
    };

    // Waits for the screen's id only and does not settle, because the loading of the catalogue has
    // to fall within the first measured step.
    probe.waitUntil([] { return VexelScene::navigator->activeScreenID() == ScreenId::MAIN_MENU; },
                    "the menu");
    Probe::require(!DataManager::local_data_loaded, "the catalogue to be loaded after the menu");
    measure("catalogue", [&] {
        goToMainMenu(probe);
        visitor.open(ScreenId::FOOD_LIST);
    });
    measure("filter", [&] { chooseFilter("Odaberite filter", "Sigurno za moju bebu"); });
    measure("search", [&] {
        chooseFilter("Sigurno za moju bebu", "Pretraga po ključnoj riječi");
        visitor.type("pea");
        visitor.tap(translated("PRETRAŽI"));
        // Apple does not contain "pea" while Pear does, so this shows that the search took effect
        // before the next step taps Pear.
        Probe::require(!visitor.sees("Apple"), "the search to narrow the list");
    });
    measure("food", [&] {
        visitor.tap("Pear");
        visitor.arriveAt(ScreenId::FOOD_DETAILS);
    });
    measure("calendar", [&] {
        visitor.tap(translated("KALENDAR"));
        visitor.arriveAt(ScreenId::CALENDAR);
    });
}

/// One page of posts, each with a thumbnail.
void publishNews(LoopbackServer& blog)
{
    QImage thumbnail(390, 320, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkGreen);
    QBuffer file;
    thumbnail.save(&file, "JPEG");

    QJsonArray posts;
    // The posts share one JPEG but each has its own path, "/1.jpg" to "/10.jpg", so every
    // thumbnail is a separate request.
    for (int id = 1; id <= 10; ++id) {
        const QString picture = QString("/%1.jpg").arg(id);
        blog.serve(picture, file.data());
        posts.append(wordPressPost(id, blog.address("/post"), "First spoons", "<p>How to begin.</p>",
                                   blog.address(picture)));
    }
    blog.serve(kPostList, QJsonDocument(posts).toJson());
    // Must be set before the news screen opens, so that the posts are fetched from this local
    // server.
    Settings::website_url = blog.address();
}

/// Every screen but the article, after the splash, with a second's rest on each.
void tour(Probe& probe)
{
    LoopbackServer blog;
    publishNews(blog);
    goToMainMenu(probe);
    // The two details screens show whatever is selected here, and they are opened without a tap on
    // a list that would select something.
    StateMachine::selected_food_id = StateMachine::selected_recipe_id = 1;

    Visitor visitor(probe);
    int idleFrames = 0;
    for (const QString& screen :
         {ScreenId::FOOD_LIST, ScreenId::FOOD_DETAILS, ScreenId::RECIPE_LIST, ScreenId::RECIPE_DETAILS,
          ScreenId::CALENDAR, ScreenId::POST_LIST, ScreenId::MEASUREMENTS, ScreenId::ABOUT_APP,
          ScreenId::SETTINGS, ScreenId::INSTRUCTIONS, ScreenId::EULA, ScreenId::SETUP_SCREEN,
          ScreenId::MAIN_MENU}) {
        visitor.open(screen);
        // One request is the list of posts; more than one means that pictures were asked for as
        // well.
        Probe::require(screen != ScreenId::POST_LIST || blog.requests.size() > 1,
                       "the news and its pictures");
        // Read after open has settled, so frames of the entrance do not count. The sum over all 13
        // screens should stay 0.
        const int before = probe.framesDrawn();
        probe.wait(1000);
        idleFrames += probe.framesDrawn() - before;
    }
    Probe::report("idle frames", idleFrames);
    // The system keeps the highest value reached, so asking at the end covers the whole tour.
    Probe::report("memory", Probe::peakMegabytes());
}

} // namespace

int main(int argc, char** argv)
{
    // Web views have to be prepared before the application object exists.
    QtWebViewService::prepare();
    Probe probe(argc, argv);
    probe.setWindowIcon(QPixmap::fromImage(AppIcon::pixels()));
    // Both folders are set before Orvena is built, so that it starts out with them.
    Device::setInstallFolder(probe.arguments().value(2));
    Device::setStorageFolder(probe.arguments().value(3));

    NativeStage window;
    // Comes before show, so that the very first frame is already counted and finished by the
    // driver.
    probe.watch(window.window());
    Orvena orvena;
    orvena.addTo(window);
    window.show(Probe::WINDOW_SIZE);
    // Frames drawn before the navigator exists are passed over. The value is a point in time, from
    // which Workbench subtracts the start of the process.
    Probe::report("first screen", probe.firstFrameWhen([] { return VexelScene::navigator; }));

    // The scenario "start" matches none of the branches and ends here. There is no call to exec,
    // as the waits of the probe run the event loop.
    const QString scenario = probe.arguments().value(1);
    if (scenario == "scroll")
        scroll(probe);
    else if (scenario == "stalls")
        stalls(probe);
    else if (scenario == "tour")
        tour(probe);
}
