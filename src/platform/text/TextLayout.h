#pragma once

#include "platform/text/FontDescriptor.h"

#include <QSizeF>

#include <vector>

enum class TextAlign { Left, Center, Right };

/// Where each glyph of a text goes. The screens draw with it and the content build measures with it.
struct TextLayout {
    struct Options {
        double size = 0;
        /// At the font's own size; 0 takes the descriptor's.
        int lineHeight = 0;
        /// The box in which lines are aligned and wrapped; 0 makes it as wide as the longest line.
        double width = 0;
        bool wordWrap = false;
        TextAlign align = TextAlign::Left;
    };

    struct PlacedGlyph {
        QRectF box;
        QRect onPage;
    };

    TextLayout() = default;
    TextLayout(const FontDescriptor& font, const QString& text, const Options& options);

    std::vector<PlacedGlyph> glyphs;
    /// The longest line by the height of all lines; empty for an empty text.
    QSizeF size{0, 0};
    int lineCount = 0;
};
