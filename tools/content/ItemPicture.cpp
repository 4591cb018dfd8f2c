#include "ItemPicture.h"

#include "Drawing.h"

#include <QPainter>

#include <algorithm>
#include <deque>
#include <functional>

namespace {

constexpr QSize kSize(800, 496);
constexpr QRgb kCream = 0xFBF1E4;
constexpr QRgb kCrockery[]{0x8FC1C9, 0xE9A9A6, 0x9DB7DD, 0xA9C8A4, 0xC3AED6};

QColor mixed(const QColor& from, const QColor& to, float share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

QColor faded(QColor colour, float alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

/// Darker, and also richer and warmer, since food that is only darkened looks grey.
QColor shaded(const QColor& colour, float depth)
{
    const float saturation = colour.hsvSaturationF();
    const bool isYellow = colour.hue() > 28 && colour.hue() < 60;
    return QColor::fromHsvF(colour.hsvHueF() - (isYellow ? depth * 0.1F : 0),
                            saturation + (1 - saturation) * depth * 0.8F,
                            colour.valueF() * (1 - depth * 0.75F));
}

/// As it looks in daylight, beside the bright drawings of the foods.
QColor lit(const QColor& colour)
{
    return QColor::fromHsvF(colour.hsvHueF(), std::min(1.0F, colour.hsvSaturationF() * 1.1F),
                            colour.valueF() + (1 - colour.valueF()) * 0.25F);
}

bool isBeige(const QColor& colour)
{
    return colour.hue() >= 22 && colour.hue() <= 44 && colour.saturation() <= 170;
}

QColor shadowOn(const QColor& tint)
{
    return mixed(tint.darker(260), QColor(0x4A3222), 0.6F);
}

/// A tinted wall behind a pale table, lit from the upper left.
QImage backdrop(const QColor& tint, int horizon)
{
    QImage image(kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient room(0, 0, 0, kSize.height());
    const double edge = double(horizon) / kSize.height();
    room.setStops({{0, mixed(kCream, tint, 0.62F)},
                   {edge - 0.012, mixed(kCream, tint, 0.8F)},
                   {edge + 0.012, mixed(kCream, tint, 0.2F)},
                   {1, mixed(kCream, tint, 0.1F)}});
    painter.fillRect(image.rect(), room);

    QRadialGradient light(330, 170, 470);
    light.setStops({{0, faded(0xFFFCF6, 0.62F)}, {0.5, faded(0xFFFCF6, 0.3F)}, {1, faded(0xFFFCF6, 0)}});
    painter.fillRect(image.rect(), light);
    return image;
}

/// A striped cloth for the dish to stand on.
void paintCloth(QPainter& painter, const QColor& colour, bool checked)
{
    QTransform onTable;
    QTransform::squareToQuad(QPolygonF({{175, 262}, {625, 262}, {735, 456}, {65, 456}}), onTable);
    painter.save();
    painter.setTransform(onTable);
    painter.fillRect(QRectF(0, 0.012, 1.004, 1), QColor(90, 60, 40, 26));
    painter.fillRect(QRectF(0, 0, 1, 1), QColor(0xFFFDF9));
    for (int i = 0; i < 15; i += 2) {
        if (checked) {
            painter.fillRect(QRectF(i / 15.0, 0, 1 / 15.0, 1), faded(colour, 0.2F));
            if (i < 9)
                painter.fillRect(QRectF(0, i / 9.0, 1, 1 / 9.0), faded(colour, 0.2F));
        } else {
            painter.fillRect(QRectF((i + 0.3) / 15, 0, 0.4 / 15, 1), faded(colour, 0.4F));
        }
    }
    painter.restore();
}

/// Swaps the stand-in colours that every dish is drawn in (see content/README.md) for the recipe's.
QByteArray served(QByteArray dish, const QColor& meal, const QColor& crockery, QList<QColor> pieces)
{
    pieces << mixed(meal, Qt::white, 0.45F) << shaded(meal, 0.16F);
    const std::pair<const char*, QColor> colours[]{
        {"#F7D391", mixed(meal, QColor(0xFFFCF0), 0.4F)},
        {"#F1B551", meal},
        {"#D19131", shaded(meal, 0.13F)},
        {"#A16921", shaded(meal, 0.32F)},
        {"#E16131", pieces[0]},
        {"#71A141", pieces[1]},
        {"#D1E5E9", mixed(crockery, Qt::white, 0.6F)},
        {"#91C1C9", crockery},
        {"#5991A1", shaded(crockery, 0.26F)},
    };
    // The new colours are written in lower case, so none is taken for a stand-in in its turn.
    for (const auto& [standIn, colour] : colours)
        dish.replace(standIn, colour.name().toLatin1());
    return dish;
}

} // namespace

QImage ItemPicture::ofFood(const QByteArray& drawing, const QColor& tint)
{
    Drawing food(drawing);
    if (food.isBlank())
        return {};

    QImage image = backdrop(tint, 262);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Clear of the allergen mark and the season badge, which cover the lower corners.
    food.stand(painter, {100, 48, 600, 382}, shadowOn(tint));
    return image;
}

QImage ItemPicture::ofRecipe(const QByteArray& dish, const QColor& meal, const QByteArrayList& foods,
                             const QColor& tint, int variant)
{
    std::deque<Drawing> around;
    QList<QColor> pieces;
    for (const QByteArray& food : foods) {
        if (around.emplace_back(food).isBlank())
            return {};
        if (const QColor colour = around.back().mainColour(); colour.isValid())
            pieces << mixed(colour, meal, 0.15F);
    }
    // The pieces in the meal take the colour of the peach sooner than that of the oats.
    std::stable_partition(pieces.begin(), pieces.end(), std::not_fn(isBeige));
    const QColor crockery(kCrockery[variant % std::size(kCrockery)]);
    Drawing serving(served(dish, lit(meal), crockery, pieces));
    if (serving.isBlank())
        return {};

    QImage image = backdrop(mixed(tint, crockery, 0.1F), 196);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintCloth(painter, crockery, variant % 3 != 0);

    const auto place = [&](Drawing& drawing, QRectF box) {
        if (variant % 2)
            box.moveLeft(kSize.width() - box.right());
        drawing.stand(painter, box, shadowOn(tint));
    };
    if (around.size() > 2)
        place(around[2], {22, 112, 175, 140});
    place(serving, {around.size() > 1 ? 125.0 : 75.0, 56, 560, 352});
    if (around.size() > 1)
        place(around[1], {22, 318, 205, 146});
    if (!around.empty())
        place(around[0], {545, 280, 235, 186});
    return image;
}
