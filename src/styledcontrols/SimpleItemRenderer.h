#pragma once

#include "core/BlogPost.h"
#include "styledcontrols/TappableRow.h"

/// A news row: the post's picture in a frame, its title in capitals and the start of its excerpt.
class SimpleItemRenderer : public TappableRow<BlogPost> {
public:
    SimpleItemRenderer();

    qint64 item_id = 0;
    QString url;

protected:
    void initialize() override;
    void commitData() override;

private:
    ImageLoader* picture = nullptr;
    Label* title = nullptr;
    Label* excerpt = nullptr;
    /// The height of the most lines that a normal excerpt fills, beside a title and without one.
    double tallestExcerpt = 0;
    double tallestLongExcerpt = 0;
};
