/*
 * Breaks a text into lines and gives each visible glyph a box. Breaking and measuring run in the
 * font's own units, and the constructor scales the results. It needs the lines first, then their
 * widths, then the boxes, because alignment depends on the longest line. Fitting, measuring and
 * placing share one kerning step, so they agree on where the pen stands.
 */
#include "platform/text/TextLayout.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

int stepTo(const FontDescriptor& font, QStringView line, qsizetype index)
{
    return index > 0 ? font.kerning(line[index - 1], line[index]) : 0;
}

int advanceOf(const FontDescriptor& font, QStringView line)
{
    int pen = 0;
    for (qsizetype i = 0; i < line.size(); ++i)
        pen += stepTo(font, line, i) + font.glyph(line[i])->advance;
    return pen;
}

/// How much of the text goes on one line: whole words, or what fits of a word wider than the line.
qsizetype fittingLength(const FontDescriptor& font, QStringView text, double limit)
{
    int pen = 0;
    // Stays 0 until a word has ended. A run of spaces counts at its first space, so "ab  cd" has
    // its word end at 2.
    qsizetype lastWordEnd = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        pen += stepTo(font, text, i) + font.glyph(text[i])->advance;
        if (text[i] == u' ') {
            if (i > 0 && text[i - 1] != u' ')
                lastWordEnd = i;
        } else if (pen > limit && i > 0) {
            // `i` is at least 1 here, so however narrow the limit, the caller's loop moves on.
            return lastWordEnd > 0 ? lastWordEnd : i;
        }
    }
    return text.size();
}

QList<QStringView> breakIntoLines(const FontDescriptor& font, QStringView text, double limit)
{
    QList<QStringView> lines;
    for (QStringView rest : text.split(u'\n')) {
        // Runs once even for an empty piece, so a blank line still takes up a row.
        do {
            const qsizetype length = limit > 0 ? fittingLength(font, rest, limit) : rest.size();
            lines.append(rest.first(length));
            rest = rest.sliced(length);
            while (rest.startsWith(u' '))
                rest = rest.sliced(1);
        } while (!rest.isEmpty());
    }
    return lines;
}

} // namespace

TextLayout::TextLayout(const FontDescriptor& font, const QString& text, const Options& options)
{
    const QString drawable = font.drawable(text);
    if (drawable.isEmpty() || options.size <= 0)
        return;

    const double scale = options.size / font.size;
    const double pitch = (options.lineHeight > 0 ? options.lineHeight : font.lineHeight) * scale;
    // The views in `lines` point into `drawable`, which must outlive them. The limit is in font
    // units: a width of 200 at scale 0.5 gives 400, and 0 turns wrapping off.
    const auto lines = breakIntoLines(font, drawable, options.wordWrap ? options.width / scale : 0);
    std::vector<double> widths;
    for (const QStringView line : lines)
        widths.push_back(advanceOf(font, line) * scale);
    lineCount = int(lines.size());
    size = QSizeF(std::ranges::max(widths), lineCount * pitch);

    const double box = options.width > 0 ? options.width : size.width();
    const double slackShare = options.align == TextAlign::Left ? 0
        : options.align == TextAlign::Center                   ? 0.5
                                                               : 1;
    glyphs.reserve(drawable.size());
    for (int row = 0; row < lineCount; ++row) {
        // Lines start and stand on whole pixels, which keeps small text crisp.
        const double left = std::round((box - widths[row]) * slackShare);
        // The baseline is rounded, not the top: a row at 20.5 with a scaled base of 15.2 gives
        // 35.7, so 36, and a top of 20.8.
        const double top = std::round(row * pitch + font.base * scale) - font.base * scale;
        int pen = 0;
        for (qsizetype i = 0; i < lines[row].size(); ++i) {
            const auto& glyph = *font.glyph(lines[row][i]);
            pen += stepTo(font, lines[row], i);
            const QPointF corner(left + (pen + glyph.offset.x()) * scale, top + glyph.offset.y() * scale);
            if (!glyph.onPage.isEmpty())
                glyphs.push_back({QRectF(corner, QSizeF(glyph.onPage.size()) * scale), glyph.onPage});
            pen += glyph.advance;
        }
    }
}
