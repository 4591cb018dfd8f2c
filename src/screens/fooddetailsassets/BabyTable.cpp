/*
 * Paints the table from back to front. The stripes and the narrow bars go into one quad batch,
 * wider bars become sprites of their own, and each text column is a single label with one line per
 * row. A line break inside a name or value would therefore push the rows after it off their
 * stripes.
 */
#include "screens/fooddetailsassets/BabyTable.h"

#include "assets/Assets.h"
#include "core/BabyUtilities.h"
#include "platform/display/QuadBatch.h"
#include "ui/Theme.h"

#include <cmath>

namespace {

constexpr QRgb kStripe = 0xEFEFEF;
constexpr double kLineThickness = 2;
constexpr double kBarWidthPerGram = 3;
/// A narrower bar cannot hold the rounded corners of the bar sprite.
constexpr double kNarrowestRoundedBar = 9;

/// Nothing for another unit, or for a number that is not written with a point.
std::optional<double> gramsOf(const QString& value)
{
    // "13.12 g" gives "13.12" and "g". A value without a blank has no second piece, for which
    // value(1) returns an empty string, so it is refused as well.
    const QStringList pieces = value.split(' ');
    if (pieces.value(1) != "g")
        return {};
    bool isNumber = false;
    const double grams = pieces[0].toDouble(&isNumber);
    return isNumber || pieces[0].isEmpty() ? std::optional(grams) : std::nullopt;
}

QString inOunces(double grams)
{
    return BabyUtilities::numberText(BabyUtilities::g_to_oz(grams, 3)) + " oz";
}

} // namespace

BabyTable::BabyTable(QList<Row> rows, double width)
    : data(std::move(rows))
    , rowHeight(px(70))
    , dividerX(width - px(260))
    , podloga(add<QuadBatch>())
{
    addStripes(width);

    QStringList labels;
    QStringList values;
    for (int i = 0; i < data.size(); ++i) {
        const std::optional<double> grams = gramsOf(data[i].value);
        // An empty optional compares as less than 0, so this also skips the rows that are not in
        // grams.
        if (grams > 0)
            addBar(i, *grams);
        labels.append(data[i].name);
        values.append(grams && !isMetric() ? inOunces(*grams) : data[i].value);
    }
    addColumn(labels, 0);
    addColumn(values, dividerX);
}

void BabyTable::addStripes(double width)
{
    const double height = rowHeight * data.size();
    // The stripe colour covers the whole table first, and white quads then go over every second
    // row.
    podloga->addQuad({0, 0, width, height}, kStripe);
    for (int i = 1; i < data.size(); i += 2)
        podloga->addQuad(QRectF(0, i * rowHeight, width, rowHeight), kWhite);
    podloga->addQuad({dividerX, 0, kLineThickness, height}, kHairline);
    podloga->addQuad({0, height, width, kLineThickness}, kStripe);
}

void BabyTable::addBar(int row, double grams)
{
    // At 3 units per gram, 13.12 g takes 39.36 units before scaling. Rounding up keeps a trace
    // amount at least one pixel long.
    const double length = std::ceil(scaled(kBarWidthPerGram * grams));
    // Bars end at the divider and grow to the left from it.
    const QRectF box(int(dividerX - length), row * rowHeight + scaled(10), length, px(50));
    if (length < kNarrowestRoundedBar) {
        podloga->addQuad(box, StateMachine::color_04);
        return;
    }
    const Texture nine_scale_tex =
        foodDetailSprite(isGirl() ? "histogram_column_female" : "histogram_column_male");
    auto* bar = add<Scale9Image>(Scale9Textures{nine_scale_tex, {6, 7, 1, 1}});
    bar->setSize(box.width(), box.height());
    bar->setPosition(box.x() + 1, box.y());
}

void BabyTable::addColumn(const QStringList& lines, double left)
{
    const BitmapTextFormat label_textFormat(Assets::lato_reg_font_table, px(40), kBlack);
    add<Label>(label_textFormat, lines.join('\n'))->setPosition(left + px(38), px(10));
}
