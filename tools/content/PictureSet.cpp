/*
 * Collects the pictures to be made, each with its output path, origin, source bytes, quality and
 * paint function. The constructor goes through foods, recipes, growth tables and finally the
 * drawings used as they are. It gathers their sources but paints nothing; that waits until a paint
 * function is called. These functions capture copies, so they do not depend on this object staying
 * alive.
 */
#include "PictureSet.h"

#include "GrowthChart.h"
#include "ItemPicture.h"
#include "LanguageFiles.h"

#include <QDataStream>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kDrawingQuality = 88;
/// Thin lines and lettering show the faults of JPEG sooner.
constexpr int kLetteringQuality = 95;

template <typename... Values>
QByteArray bytesOf(const Values&... values)
{
    // The stream writes a length before each byte array, so "ab" with "c" gives other bytes than
    // "a" with "bc".
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

QImage paintAsDrawn(const QString& path)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    // With an alpha channel, lettering is smoothed in grey and not for one monitor's subpixels.
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter);
    return image;
}

} // namespace

PictureSet::PictureSet(const Content& content, const ArtFolder& art)
    : art(art)
{
    for (const Food& food : content.foods)
        addFood(food, findByKey(content.foodGroups, food.group)->tint);
    for (const Recipe& recipe : content.recipes)
        addRecipe(recipe, findByKey(content.recipeGroups, recipe.group)->tint);
    for (const GrowthTable& table : content.growth) {
        addChart(table, true);
        addChart(table, false);
    }
    for (const QString& name : art.pictureNames())
        addAsDrawn(name);
}

void PictureSet::addFood(const Food& food, const QColor& tint)
{
    const QByteArray drawing = art.read(ArtFolder::food(food.key));
    pictures.append({"graphics/foods/" + LanguageFiles::baseName(food) + ".jpg", food.place,
                     bytesOf(drawing, tint), kDrawingQuality,
                     [=] { return ItemPicture::ofFood(drawing, tint); }});
}

void PictureSet::addRecipe(const Recipe& recipe, const QColor& tint)
{
    const QByteArray dish = art.read(ArtFolder::dish(recipe.dish));
    QByteArrayList foods;
    for (const QString& key : recipe.pictured)
        foods << art.read(ArtFolder::food(key));
    // The id serves as the variant, so a recipe keeps its look from run to run. Id 7 gets crockery
    // 7 % 5 = 2, a checked cloth since 7 % 3 is not 0, and a mirrored layout since 7 is odd.
    pictures.append({"graphics/recipes/" + LanguageFiles::baseName(recipe) + ".jpg", recipe.place,
                     bytesOf(dish, recipe.colour, foods, tint), kDrawingQuality,
                     [=] { return ItemPicture::ofRecipe(dish, recipe.colour, foods, tint, recipe.id); }});
}

void PictureSet::addChart(const GrowthTable& table, bool metric)
{
    const GrowthChart chart(table, metric);
    QByteArray figures;
    for (const QList<double>& curve : table.curves)
        figures += bytesOf(curve);
    pictures.append({"graphics/" + chart.name() + ".jpg", "content/growth.txt", figures, kLetteringQuality,
                     [chart] { return chart.paint(); }});
}

void PictureSet::addAsDrawn(const QString& name)
{
    const QString file = ArtFolder::picture(name);
    QByteArray drawings = art.read(file);
    bool complete = true;
    // Linked files are sources too, so their bytes join the drawing's. If one is missing, the
    // paint function returns a null image instead of a picture with a gap.
    for (const QString& linked : art.linkedFrom(file)) {
        drawings += art.read(linked);
        complete = complete && art.has(linked);
    }
    pictures.append(
        {"graphics/" + name + ".jpg", "art/" + file, drawings, kLetteringQuality,
         [complete, path = art.pathOf(file)] { return complete ? paintAsDrawn(path) : QImage(); }});
}
