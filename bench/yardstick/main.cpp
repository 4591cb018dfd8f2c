// The yardstick: the food list as one would ordinarily write it in Qt Quick.
// Usage: bench_yardstick FOOD_LIST_JSON SKIN_FOLDER

#include "Probe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>

namespace {

// Flattens the groups into one list in file order and repeats the group's name and type on each
// food, so that a row needs no lookup.
QVariantList readFoods(const QString& path)
{
    QFile file(path);
    Probe::require(file.open(QIODevice::ReadOnly), "to read " + path);
    QVariantList foods;
    for (const QJsonValue group : QJsonDocument::fromJson(file.readAll()).array()) {
        for (const QJsonValue food : group["children"].toArray()) {
            foods.append(QVariantMap{{"name", food["name"].toString()},
                                     {"latin", food["latin"].toString()},
                                     {"months", food["months"].toString().toInt()},
                                     {"group", group["group"]["name"].toString()},
                                     {"groupType", group["group"]["type"].toInt()}});
        }
    }
    return foods;
}

} // namespace

int main(int argc, char** argv)
{
    Probe probe(argc, argv);
    QQuickView view;
    probe.watch(view);
    // Initial properties are applied while the root object is created, so they must be set before
    // setSource. The slash marks the folder as a folder, so that relative names resolve inside it.
    view.setInitialProperties({{"foods", readFoods(probe.arguments().value(1))},
                               {"skins", QUrl::fromLocalFile(probe.arguments().value(2) + '/')}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(Probe::WINDOW_SIZE);
    view.setSource(QUrl("qrc:/FoodList.qml"));
    // A qrc address loads at once, so a missing root object here means that the QML had errors.
    Probe::require(view.rootObject(), "the list to load");
    view.show();

    // Any frame will do, because the foods are handed over before the window is shown.
    Probe::report("first screen", probe.firstFrameWhen([] { return true; }));
    // The same drag as for the application, which needs "position" in pixels that grow as the list
    // moves up.
    Probe::report("frame", probe.scroll([&] { return view.rootObject()->property("position").toDouble(); }));
    Probe::report("memory", Probe::peakMegabytes());
}
