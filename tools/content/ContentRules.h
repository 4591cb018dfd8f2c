#pragma once

#include "ArtFolder.h"
#include "Content.h"
#include "Problems.h"

/// The rules that hold between entries, and between an entry and its drawings.
class ContentRules {
public:
    ContentRules(const Content& content, const ArtFolder& art, Problems& problems);

    void check();

private:
    template <typename Record>
    void checkKeysAndIds(const QList<Record>& items);
    void checkFoodsOf(const Recipe& recipe);
    void checkMillilitres(const Recipe& recipe);
    void checkDrawing(const Written& entry, const QString& file);

    const Content& content;
    const ArtFolder& art;
    Problems& problems;
};
