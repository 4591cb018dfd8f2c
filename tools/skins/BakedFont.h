#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// A TrueType font as a page of white glyphs, with its descriptor in the BMFont XML format.
struct BakedFont {
    struct Recipe {
        QString trueTypePath;
        QString face;
        bool bold = false;
        QString pageFile;
        QSize pageSize;
    };

    explicit BakedFont(const Recipe& recipe);

    QImage page;
    QByteArray descriptor;
};
