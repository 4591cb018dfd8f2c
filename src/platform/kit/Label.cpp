/*
 * Turns a text and its format into one coloured patch per glyph. Setters store their value and
 * call layOut, which measures the text, cuts it to the maximum width and hands the patches to the
 * mesh, so with a font at hand the sizes are current as soon as a setter returns.
 */
#include "platform/kit/Label.h"

#include <cmath>

Label::Label(BitmapTextFormat format, const QString& text)
    : style(std::move(format))
{
    setTouchable(false);
    setText(text);
}

void Label::setText(const QString& text)
{
    if (std::exchange(content, text) != text)
        layOut();
}

void Label::setFormat(const BitmapTextFormat& format)
{
    style = format;
    layOut();
}

void Label::setColor(QRgb color)
{
    if (std::exchange(style.color, color) != color)
        layOut();
}

void Label::setWidth(double width)
{
    boxWidth = width;
    layOut();
}

void Label::setWrapWidth(double width)
{
    wordWrap = true;
    setWidth(width);
}

void Label::setMaxWidth(double width)
{
    if (std::exchange(maxWidth, width) != width)
        layOut();
}

QRectF Label::localBounds() const
{
    // A box width of 0 means that none was set.
    return {0, 0, boxWidth > 0 ? boxWidth : extent.width(), extent.height()};
}

void Label::layOut()
{
    const auto& font = style.font ? style.font : defaultFormat.font;
    // The text is kept, and the next layout that finds a font shows it.
    if (!font)
        return;
    const FontDescriptor& glyphs = *font->descriptor;
    const double size = style.size > 0 ? style.size
        : defaultFormat.size > 0       ? defaultFormat.size
                                       : glyphs.size;
    const TextLayout::Options options{size, font->lineHeight, boxWidth, wordWrap, style.align};

    TextLayout layout(glyphs, content, options);
    // Taken before the cut, so that naturalWidth tells of the whole text.
    uncutWidth = std::ceil(layout.size.width());
    // Drops one character at a time and measures again with the dots. Trimming keeps a space from
    // standing before them: "Play now" can become "Play...", not "Play ...". A maximum of 0 sets
    // no limit, and the loop ends at the bare dots even if those are too wide.
    for (QString kept = content; maxWidth > 0 && layout.size.width() > maxWidth && !kept.isEmpty();) {
        kept = kept.chopped(1).trimmed();
        layout = TextLayout(glyphs, kept + "...", options);
    }
    extent = {std::ceil(layout.size.width()), std::ceil(layout.size.height())};

    std::vector<Patch> patches;
    patches.reserve(layout.glyphs.size());
    for (const auto& glyph : layout.glyphs)
        patches.push_back({glyph.box, glyph.onPage, Patch::solid(style.color)});
    show(font->page, std::move(patches));
}
