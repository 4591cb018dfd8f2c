#include "assets/Skins.h"

#include <QResource>

QString Skins::path(const QString& fileName)
{
    // The linker would drop resources in a static library if nothing named them.
    [[maybe_unused]] static const bool registered = [] {
        Q_INIT_RESOURCE(skins);
        return true;
    }();
    return ":/skins/" + fileName;
}

QByteArray Skins::read(const QString& fileName)
{
    return QResource(path(fileName)).uncompressedData();
}
