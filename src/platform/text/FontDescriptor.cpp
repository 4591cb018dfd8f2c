/*
 * Reads a bitmap font's description into lookup tables and fits texts to the glyphs it has.
 * `parse` fills the tables in one pass; the lookups and `drawable` then only read them. Characters
 * are handled as single UTF-16 units throughout, in glyph keys and kerning pairs alike.
 */
#include "platform/text/FontDescriptor.h"

#include <QXmlStreamReader>

namespace {

quint32 pairKey(int first, int second)
{
    // The first character takes the upper half, so order counts: "A" (65) before "V" (86) gives
    // 4259926, and "VA" has a key of its own.
    return quint32(first) << 16 | quint32(second);
}

QString plainForm(QChar character)
{
    // The ones that Unicode does not decompose.
    static const std::pair<QStringView, QStringView> kPlainForms[] = {
        {u"‘’‚‛′´", u"'"}, {u"“”„‟″«»", u"\""}, {u"‐‑‒–—―−•·", u"-"}, {u"‹", u"<"},
        {u"›", u">"},      {u"⁄", u"/"},        {u"œ", u"oe"},        {u"ł", u"l"},
        {u"Ł", u"L"},      {u"ı", u"i"},        {u"\t", u" "},
    };
    for (const auto& [characters, plain] : kPlainForms) {
        if (characters.contains(character))
            return plain.toString();
    }
    // Empty for a character that has no decomposition, which is how `drawable` comes to leave it
    // out.
    return character.decomposition();
}

} // namespace

FontDescriptor FontDescriptor::parse(const QByteArray& xml)
{
    FontDescriptor font;
    QXmlStreamReader reader(xml);
    // Malformed XML also ends the loop, and what was read up to there is kept.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // A missing attribute counts as 0.
        const auto number = [&](const char* name) { return attributes.value(QLatin1String(name)).toInt(); };
        if (reader.name() == u"kerning") {
            font.kernings.insert(pairKey(number("first"), number("second")), number("amount"));
        } else if (reader.name() == u"char") {
            font.glyphs.insert(char16_t(number("id")),
                               {QRect(number("x"), number("y"), number("width"), number("height")),
                                QPoint(number("xoffset"), number("yoffset")), number("xadvance")});
        } else if (reader.name() == u"info") {
            font.face = attributes.value(QLatin1String("face")).toString();
            font.size = number("size");
        } else if (reader.name() == u"common") {
            font.lineHeight = number("lineHeight");
            font.base = number("base");
            font.pageSize = QSize(number("scaleW"), number("scaleH"));
        }
    }
    return font;
}

const FontDescriptor::Glyph* FontDescriptor::glyph(QChar character) const
{
    const auto found = glyphs.constFind(character.unicode());
    // The pointer leads into the table and holds only until `glyphs` changes.
    return found == glyphs.cend() ? nullptr : &*found;
}

int FontDescriptor::kerning(QChar first, QChar second) const
{
    // A pair that is not listed gives 0.
    return kernings.value(pairKey(first.unicode(), second.unicode()));
}

QString FontDescriptor::drawable(const QString& text) const
{
    QString result;
    result.reserve(text.size());
    // Plain forms are looked up in turn, since they may lack glyphs too: "½" becomes "1⁄2", whose
    // "⁄" becomes "/", giving "1/2". The lambda is passed to itself because it cannot name itself.
    const auto append = [&](const auto& self, const QString& characters) -> void {
        for (const QChar character : characters) {
            // Line breaks stay although they have no glyph.
            if (character == u'\n' || glyph(character))
                result += character;
            else
                self(self, plainForm(character));
        }
    };
    // Composing first lets "e" with a separate accent find the glyph of "é"; otherwise the accent
    // could be lost.
    append(append, text.normalized(QString::NormalizationForm_C));
    return result;
}
