#pragma once

#include "ArtFolder.h"
#include "Content.h"
#include "DataFolder.h"

/// Every picture of data/graphics/: what it is made from, and how to paint it.
class PictureSet {
public:
    PictureSet(const Content& content, const ArtFolder& art);

    const QList<DataFolder::Picture>& all() const { return pictures; }

private:
    void addFood(const Food& food, const QColor& tint);
    void addRecipe(const Recipe& recipe, const QColor& tint);
    void addChart(const GrowthTable& table, bool metric);
    void addAsDrawn(const QString& name);

    const ArtFolder& art;
    QList<DataFolder::Picture> pictures;
};
