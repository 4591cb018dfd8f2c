/*
 * Reads the XML in one pass and cuts the texture into named regions that share its page.
 */
#include "platform/display/TextureAtlas.h"

#include <QXmlStreamReader>

TextureAtlas::TextureAtlas(const Texture& texture, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    // Malformed XML also ends the loop; entries read before the error stay.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"SubTexture")
            continue;
        const QXmlStreamAttributes row = reader.attributes();
        // A missing or unreadable number counts as 0.
        const auto number = [&](const char* name) { return row.value(QLatin1String(name)).toInt(); };
        // A repeated name replaces the earlier region.
        sprites.insert(
            row.value(QLatin1String("name")).toString(),
            texture.subTexture(QRect(number("x"), number("y"), number("width"), number("height"))));
    }
}

QStringList TextureAtlas::names() const
{
    QStringList sorted = sprites.keys();
    sorted.sort();
    return sorted;
}
