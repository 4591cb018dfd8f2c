#pragma once

#include "core/CatalogueItem.h"

#include <QList>

/// One kind of foods or recipes, with its items in the order in which they are shown.
struct CatalogueGroup {
    struct Header {
        /// Picks the icon of the header row.
        int type = 0;
        QString name;
    };

    Header group;
    QList<CatalogueItem> children;
};

/// A value: later changes to the catalogue do not reach it, and copying it costs nothing until one side
/// changes.
using CatalogueGroups = QList<CatalogueGroup>;
