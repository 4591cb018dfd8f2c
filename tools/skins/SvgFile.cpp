/*
 * Renders an SVG from its text, with the colours swapped before it is parsed.
 */
#include "SvgFile.h"

#include "Files.h"

#include <QPainter>
#include <QSvgRenderer>

QImage SvgFile::render() const
{
    QByteArray svg = readFile(path);
    for (const auto& [from, to] : colours) {
        // Without this check, a drawing that no longer holds the colour would render unchanged and
        // pass for the variant.
        if (!svg.contains(from.toUtf8()))
            fail(path + " has no colour " + from);
        // Pairs apply in turn, so a later one also replaces what an earlier one wrote.
        svg.replace(from.toUtf8(), to.toUtf8());
    }

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        fail(path + " is not valid SVG");

    QImage picture(size.isValid() ? size : renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return picture;
}
