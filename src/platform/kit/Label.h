#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/Mesh.h"
#include "platform/text/TextLayout.h"

/// How a label writes. What is left out comes from `Label::defaultFormat`, then from the font itself.
struct BitmapTextFormat {
    BitmapTextFormat() = default;
    BitmapTextFormat(const QString& face, double size = 0, QRgb color = 0x000000,
                     TextAlign align = TextAlign::Left)
        : BitmapTextFormat(BitmapFont::find(face), size, color, align)
    {
    }
    BitmapTextFormat(std::shared_ptr<BitmapFont> font, double size = 0, QRgb color = 0x000000,
                     TextAlign align = TextAlign::Left)
        : font(std::move(font))
        , size(size)
        , color(color)
        , align(align)
    {
    }

    std::shared_ptr<BitmapFont> font;
    double size = 0;
    QRgb color = 0x000000;
    TextAlign align = TextAlign::Left;
};

/// A text in a bitmap font. It is measured as soon as it is set, in whole pixels, and takes no touches.
class Label : public Mesh {
public:
    explicit Label(BitmapTextFormat format = {}, const QString& text = {});

    /// For every label whose own format names no font.
    static inline BitmapTextFormat defaultFormat;

    const QString& text() const { return content; }
    void setText(const QString& text);
    const BitmapTextFormat& format() const { return style; }
    void setFormat(const BitmapTextFormat& format);
    void setColor(QRgb color);

    /// Makes the label that wide, and aligns its lines in that width.
    void setWidth(double width);
    /// The same, with lines broken between words.
    void setWrapWidth(double width);
    /// Cuts a text that is wider short, and ends it in "...".
    void setMaxWidth(double width);

    /// The extent of the text itself, whatever the label's width.
    QSizeF textSize() const { return extent; }
    /// The width that the whole text would need, were it not cut short.
    double naturalWidth() const { return uncutWidth; }
    QRectF localBounds() const override;

private:
    void layOut();

    BitmapTextFormat style;
    QString content;
    double boxWidth = 0;
    double maxWidth = 0;
    bool wordWrap = false;
    QSizeF extent{0, 0};
    double uncutWidth = 0;
};
