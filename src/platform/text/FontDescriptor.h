#pragma once

#include <QHash>
#include <QRect>
#include <QString>

/// The glyphs and kerning of a bitmap font, in pixels of its page, read from the BMFont XML format.
struct FontDescriptor {
    struct Glyph {
        QRect onPage;
        QPoint offset;
        int advance = 0;
    };

    static FontDescriptor parse(const QByteArray& xml);

    /// The glyph of a character, or null when the font has none.
    const Glyph* glyph(QChar character) const;
    int kerning(QChar first, QChar second) const;
    /// The text with each character that has no glyph in its nearest plain form, or left out.
    QString drawable(const QString& text) const;

    QString face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    QSize pageSize;
    QHash<char16_t, Glyph> glyphs;
    QHash<quint32, int> kernings;
};
