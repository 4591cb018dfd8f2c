/*
 * Bakes a TrueType font into one page of white glyphs and an XML descriptor of their places,
 * metrics and kernings. The constructor runs the steps in a fixed order: loadFont(), readGlyphs(),
 * placeGlyphs() with ever smaller margins until the page holds them all, then drawPage() and
 * describe(). The steps share one vector of glyphs, and the last two read the boxes and positions
 * that the successful placeGlyphs() call left in it.
 */
#include "BakedFont.h"

#include "Files.h"
#include "Packing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QVariant>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

constexpr int kSize = 64;
constexpr int kLineHeight = 77;
constexpr int kBase = 63;
constexpr int kDigitAdvance = 37;
constexpr int kSpaceAdvance = 12;
constexpr int kSpacing = 2;
/// Outlines and distances are read this many times too large, where rounding does them no harm.
constexpr int kMagnification = 16;

// readGlyphs() sets the character, outline and advance; placeGlyphs() sets onPage and, except for
// the space, box. Sizes are in final pixels with y growing downwards, so what stands above the
// baseline has a negative y.
struct Glyph {
    QChar character;
    QPainterPath outline;
    /// The glyph's rectangle, from the pen's position on the baseline.
    QRect box;
    int advance = 0;
    QPoint onPage{};
};

struct Kerning {
    QChar first;
    QChar second;
    int amount = 0;
};

QString glyphSet()
{
    QString characters;
    const auto addRange = [&](char16_t first, char16_t last) {
        for (char16_t code = first; code <= last; ++code)
            characters += QChar(code);
    };
    addRange(u' ', u'~');
    characters += u"¢£¥";
    addRange(u'À', u'þ');
    characters += u"ĄąĆćČčĐđĘęŒŠšŽž€";
    return characters;
}

QFont loadFont(const BakedFont::Recipe& recipe)
{
    const int id = QFontDatabase::addApplicationFont(recipe.trueTypePath);
    if (id < 0)
        fail("cannot load the font " + recipe.trueTypePath);
    QFont font(QFontDatabase::applicationFontFamilies(id).first());
    font.setStyleName(recipe.bold ? "Bold" : "Regular");
    // This makes 64 * 16 = 1024 pixels, so whatever is measured with this font has to be divided
    // by kMagnification again.
    font.setPixelSize(kSize * kMagnification);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::vector<Glyph> readGlyphs(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QTransform shrink = QTransform::fromScale(1.0 / kMagnification, 1.0 / kMagnification);
    std::vector<Glyph> glyphs;
    for (const QChar character : glyphSet()) {
        if (character == u' ') {
            // The space has no outline, so placeGlyphs() leaves this empty box alone. The
            // descriptor then gives it no width or height and a yoffset of 63 + 1 = 64.
            glyphs.push_back({character, {}, QRect(0, 1, 0, 0), kSpaceAdvance});
            continue;
        }
        if (!raw.supportsCharacter(character))
            fail(font.family() + " has no glyph for " + character);
        const QList<quint32> index = raw.glyphIndexesForString(character);
        const QPainterPath outline = shrink.map(raw.pathForGlyph(index.first()));
        const double advance = raw.advancesForGlyphIndexes(index).first().x() / kMagnification;
        glyphs.push_back({character, outline, {}, character.isDigit() ? kDigitAdvance : qRound(advance)});
    }
    return glyphs;
}

/// Digits and the space are never kerned, so that columns of figures line up.
std::vector<Kerning> readKernings(QFont font)
{
    // Any letter spacing turns ligatures off; it cancels out of the differences below.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    const QFontMetricsF metrics(font);

    std::vector<std::pair<QChar, double>> advances;
    for (const QChar character : glyphSet()) {
        if (character != u' ' && !character.isDigit())
            advances.emplace_back(character, metrics.horizontalAdvance(QString(character)));
    }
    std::vector<Kerning> kernings;
    for (const auto& [first, firstAdvance] : advances) {
        for (const auto& [second, secondAdvance] : advances) {
            // What the pair's width differs by from the two single widths is its kerning. With
            // 1172 together and 620 and 600 alone, the difference of -48 becomes -3 pixels.
            // Amounts that round to 0 are dropped, and both orders of a pair are measured, since
            // they can differ.
            const double together = metrics.horizontalAdvance(QString(first) + second);
            if (const int amount = qRound((together - firstAdvance - secondAdvance) / kMagnification))
                kernings.push_back({first, second, amount});
        }
    }
    return kernings;
}

/// False when the page is too small for the glyphs with that margin around their outlines.
bool placeGlyphs(std::vector<Glyph>& glyphs, double margin, QSize page)
{
    std::vector<QSize> sizes;
    for (Glyph& glyph : glyphs) {
        // The box is worked out from the outline anew on each call, so a failed try with a wider
        // margin leaves no trace. It grows outwards to whole pixels: an outline from 0.4 to 20.3
        // with margin 1 spans -0.6 to 21.3 and gets -1 to 22.
        if (!glyph.outline.isEmpty())
            glyph.box =
                glyph.outline.boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect();
        // The cell is larger than the box by kSpacing each way, and the box sits in its lower
        // right corner. That keeps the gap to the neighbours and also to the page's left and top
        // edges.
        sizes.push_back(glyph.box.size() + QSize(kSpacing, kSpacing));
    }
    const std::vector<QRect> cells = packBoxes(sizes, page.width());
    for (size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i].onPage = cells[i].topLeft() + QPoint(kSpacing, kSpacing);
    // bottom() is the last row inside the cell, so it may be at most height - 1.
    return std::ranges::all_of(cells, [&](const QRect& cell) { return cell.bottom() < page.height(); });
}

QImage drawPage(const std::vector<Glyph>& glyphs, QSize size)
{
    QImage page(size, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Glyph& glyph : glyphs) {
        // Moves the box's corner to its place on the page. Both points are whole pixels, so the
        // outline keeps its fractional offset within the box.
        QPainterPath outline = glyph.outline.translated(glyph.onPage - glyph.box.topLeft());
        // With the odd-even rule, overlapping contours would leave holes where they cross.
        outline.setFillRule(Qt::WindingFill);
        painter.fillPath(outline, Qt::white);
    }
    painter.end();
    return page;
}

QByteArray describe(const BakedFont::Recipe& recipe, const std::vector<Glyph>& glyphs,
                    const std::vector<Kerning>& kernings)
{
    QByteArray descriptor;
    QXmlStreamWriter xml(&descriptor);
    xml.setAutoFormatting(true);
    using Attributes = std::initializer_list<std::pair<const char*, QVariant>>;
    const auto open = [&](const char* name, Attributes attributes = {}) {
        xml.writeStartElement(name);
        for (const auto& [key, value] : attributes)
            xml.writeAttribute(key, value.toString());
    };
    const auto row = [&](const char* name, Attributes attributes) {
        open(name, attributes);
        xml.writeEndElement();
    };

    // clang-format off
    open("font");
    row("info", {{"face", recipe.face}, {"size", kSize}, {"bold", int(recipe.bold)}, {"italic", 0},
                 {"charset", ""}, {"unicode", 0}, {"stretchH", 100}, {"smooth", 1}, {"aa", 1},
                 {"padding", "0,0,0,0"}, {"spacing", QString("%1,%1").arg(kSpacing)}});
    row("common", {{"lineHeight", kLineHeight}, {"base", kBase}, {"scaleW", recipe.pageSize.width()},
                   {"scaleH", recipe.pageSize.height()}, {"pages", 1}, {"packed", 0}});
    open("pages");
    row("page", {{"id", 0}, {"file", recipe.pageFile}});
    xml.writeEndElement();

    open("chars", {{"count", int(glyphs.size())}});
    for (const Glyph& glyph : glyphs) {
        // The offsets lead from the pen to the box's corner, with y counted from the top of the
        // line: a box that starts 48 above the baseline gets yoffset 63 - 48 = 15.
        row("char", {{"id", int(glyph.character.unicode())}, {"x", glyph.onPage.x()}, {"y", glyph.onPage.y()},
                     {"width", glyph.box.width()}, {"height", glyph.box.height()},
                     {"xoffset", glyph.box.x()}, {"yoffset", kBase + glyph.box.y()},
                     {"xadvance", glyph.advance}, {"page", 0}, {"chnl", 0},
                     {"letter", glyph.character == u' ' ? QString("space") : QString(glyph.character)}});
    }
    xml.writeEndElement();

    open("kernings", {{"count", int(kernings.size())}});
    for (const auto& [first, second, amount] : kernings)
        row("kerning", {{"first", int(first.unicode())}, {"second", int(second.unicode())}, {"amount", amount}});
    // clang-format on
    xml.writeEndDocument();
    // writeEndDocument() has also closed the outer "font" element, which is still open until then.
    return descriptor;
}

} // namespace

BakedFont::BakedFont(const Recipe& recipe)
{
    const QFont font = loadFont(recipe);
    std::vector<Glyph> glyphs = readGlyphs(font);
    // A clear margin lets an edge fade out where it falls between screen pixels: take the widest that fits.
    double margin = 1;
    while (!placeGlyphs(glyphs, margin, recipe.pageSize)) {
        // The margins tried are 1, 0.75, 0.5, 0.25 and 0. Quarters are exact in binary, so 0 is
        // reached exactly and gets its try before the failure.
        margin -= 0.25;
        if (margin < 0)
            fail("the glyphs of " + recipe.face + " do not fit on their page");
    }
    page = drawPage(glyphs, recipe.pageSize);
    descriptor = describe(recipe, glyphs, readKernings(font));
}
