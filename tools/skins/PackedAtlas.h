#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <map>

/// Named sprites packed into one picture, with the XML table that says where each lies.
struct PackedAtlas {
    using Sprites = std::map<QString, QImage>;

    PackedAtlas(const Sprites& sprites, const QString& imagePath);

    QImage picture;
    QByteArray table;
};
