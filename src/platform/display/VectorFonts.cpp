/*
 * Maps face names to font files, loads each file on first request and keeps the result. Callers
 * get copies with their own size and rendering options, so the kept font stays unchanged.
 */
#include "platform/display/VectorFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>

#include <optional>

namespace {

struct EmbeddedFace {
    QString path;
    std::optional<QFont> loaded;
};

QHash<QString, EmbeddedFace>& faces()
{
    // Never destroyed: a font must not be released after the application object.
    static auto* table = new QHash<QString, EmbeddedFace>;
    return *table;
}

QFont load(const QString& path)
{
    // If the file cannot be loaded, the family name is empty and Qt chooses a font.
    QFont font(QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path)).value(0));
    // The family name alone would ask for normal weight, so the file's own weight is read.
    font.setWeight(QFont::Weight(QRawFont(path, 12).weight()));
    return font;
}

} // namespace

void VectorFonts::embed(const QString& face, const QString& resourcePath)
{
    // Embedding the same path again keeps the loaded font; another path discards it.
    if (faces().value(face).path != resourcePath)
        faces().insert(face, {resourcePath, {}});
}

QFont VectorFonts::font(const QString& face, double pixelSize)
{
    const auto embedded = faces().find(face);
    if (embedded != faces().end() && !embedded->loaded)
        embedded->loaded = load(embedded->path);

    QFont font = embedded != faces().end() ? *embedded->loaded : QFont(face);
    // Qt refuses pixel sizes below 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Coloured fringes would show wherever text fades or slides.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

double VectorFonts::centringPadding(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // With ascent 15, capitals 11 and descent 6, there is 4 above and 6 below, so 2 is added.
    return std::max(0, qRound(metrics.descent() - (metrics.ascent() - metrics.capHeight())));
}
