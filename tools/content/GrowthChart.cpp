/*
 * Paints one growth chart as an opaque image, for weight or height, girls or boys, and metric or
 * American units. The constructor picks the range of values and the frame, and pointAt turns a
 * month and a value into pixels for the curves and the grid alike. Values stay in kilograms or
 * centimetres throughout; the choice of units changes only where the grid lines fall and what
 * their labels say. The layers are painted from back to front with one shared painter.
 */
#include "GrowthChart.h"

#include <QPainter>

namespace {

constexpr QSize kSize(1080, 905);
constexpr QRectF kWeightFrame(92, 83, 894, 732);
constexpr QRectF kHeightFrame(92, 82, 894, 731);
constexpr double kPound = 0.45359237;
constexpr double kInch = 2.54;
// Curves pair up around this index: 0 with 4 and 1 with 3.
constexpr size_t kMedian = 2;
constexpr QColor kLabelColour(0x6A, 0x6A, 0x6A);

QPen gridPen(bool strong)
{
    return {QColor(0, 0, 0, strong ? 40 : 15), 1.2};
}

void write(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text, int size,
           const QColor& colour = kLabelColour, QFont::Weight weight = QFont::Normal)
{
    QFont font("Lato", -1, weight);
    // The size is set in pixels, so the text does not depend on the resolution of the image.
    font.setPixelSize(size);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, alignment | Qt::AlignVCenter, text);
}

} // namespace

GrowthChart::GrowthChart(GrowthTable figures, bool metric)
    : table(std::move(figures))
    , metric(metric)
    , lowest(table.isWeight ? 2 : 45)
    , highest(table.isWeight ? 19 : 110)
    , frame(table.isWeight ? kWeightFrame : kHeightFrame)
{
}

QString GrowthChart::name() const
{
    return QString("graph-%1-%2-%3")
        .arg(table.isWeight ? "weight" : "height", table.isGirls ? "girls" : "boys",
             metric ? "metric" : "american");
}

QImage GrowthChart::paint() const
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order matters. The value labels put white patches on the grid, so the curves have to
    // come after them.
    paintBands(painter);
    paintAges(painter);
    paintValues(painter);
    painter.setPen(QPen(QColor(0xB4B4B4), 1.5));
    // The bands leave their wash as the brush, and without this the rectangle would be filled with
    // it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    paintCurves(painter);
    write(painter, {frame.left(), 872, frame.width(), 30}, Qt::AlignRight, "WHO Child Growth Standards", 21,
          QColor(0x909090));
    return image;
}

// Pixels count downwards while values grow upwards, hence the subtraction from the bottom. On the
// weight chart 2 kg lies at 815, 10.5 kg at 449 and 19 kg at 83.
QPointF GrowthChart::pointAt(double month, double value) const
{
    return {frame.left() + frame.width() * month / GrowthTable::kLastMonth,
            frame.bottom() - frame.height() * (value - lowest) / (highest - lowest)};
}

QPolygonF GrowthChart::curve(size_t index) const
{
    QPolygonF points;
    // The position of a value in its curve is its month, and the first is month 0. The number of
    // points so far therefore gives the month of the next.
    for (const double value : table.curves[index])
        points << pointAt(points.size(), value);
    return points;
}

QList<GrowthChart::Tick> GrowthChart::ticks() const
{
    QList<Tick> result;
    const auto add = [&](double value, bool labelled, const QString& label) {
        // Values outside the scale are dropped here, so the loop below can start from 0 for all
        // four scales.
        if (value >= lowest && value <= highest)
            result.append({value, labelled ? label : QString()});
    };
    // 44 steps reach the top of each scale: 19 kg at step 38, 110 cm at step 44, and the last
    // lines in range at 41 lb and 43 inches. Odd steps get a line without a label.
    for (int n = 0; n <= 44; ++n) {
        if (table.isWeight && metric)
            add(n * 0.5, n % 2 == 0, QString("%1 kg").arg(n / 2));
        else if (table.isWeight)
            add(n * kPound, n % 2 == 0, QString("%1 lb").arg(n));
        else if (metric)
            add(n * 2.5, n % 2 == 0, QString("%1 cm").arg(n * 2.5));
        else
            add(n * kInch, n % 2 == 0, QString("%1' %2\"").arg(n / 12).arg(n % 12));
    }
    return result;
}

QColor GrowthChart::colour() const
{
    return table.isGirls ? QColor(0x831C51) : QColor(0x196575);
}

void GrowthChart::paintBands(QPainter& painter) const
{
    QColor wash = colour();
    wash.setAlpha(18);
    painter.setClipRect(frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    // Each band runs out along the lower curve and back along the reversed upper one, which closes
    // the shape. The inner band lies on top of the outer one, so the wash is stronger near the
    // median.
    for (size_t lower = 0; lower < kMedian; ++lower) {
        QPolygonF upper = curve(2 * kMedian - lower);
        std::ranges::reverse(upper);
        painter.drawPolygon(QPolygonF(curve(lower) + upper));
    }
    painter.setClipping(false);
}

void GrowthChart::paintAges(QPainter& painter) const
{
    for (int month = 0; month <= GrowthTable::kLastMonth; ++month) {
        const QPointF foot = pointAt(month, lowest);
        // Every third month has a stronger line that reaches 9 pixels below the frame, and a
        // number. Whole years are bold.
        const bool labelled = month % 3 == 0;
        painter.setPen(gridPen(labelled));
        painter.drawLine(foot + QPointF(0, labelled ? 9 : 0), pointAt(month, highest));
        if (labelled) {
            write(painter, {foot.x() - 30, foot.y() + 14, 60, 34}, Qt::AlignHCenter, QString::number(month),
                  27, kLabelColour, month % 12 == 0 ? QFont::Bold : QFont::Normal);
        }
    }
}

void GrowthChart::paintValues(QPainter& painter) const
{
    // The axis title takes the left margin, so the scale stands on the right. It is repeated inside the
    // left edge, near a young baby's dots, wherever the curves leave room.
    const double clearAbove = curve(2 * kMedian)[2].y();
    // The limit above is the height of the top curve at month 2. Labels inside the frame are kept
    // above it.
    for (const Tick& tick : ticks()) {
        const double y = pointAt(0, tick.value).y();
        const bool labelled = !tick.label.isEmpty();
        painter.setPen(gridPen(labelled));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right() + (labelled ? 6 : 0), y));
        if (!labelled)
            continue;
        write(painter, {frame.right() + 10, y - 17, 84, 32}, Qt::AlignLeft, tick.label, 23);
        // A smaller y is higher up, so the first test keeps the label above the curve and the
        // second keeps it off the frame's top edge.
        if (y + 12 < clearAbove && y - 12 > frame.top()) {
            const QRectF box(frame.left() + 6, y - 13, 68, 25);
            // The patch hides the grid line behind the text.
            painter.fillRect(box.adjusted(0, 0, -12, 0), Qt::white);
            write(painter, box, Qt::AlignLeft, tick.label, 20, QColor(0x909090));
        }
    }
}

void GrowthChart::paintCurves(QPainter& painter) const
{
    for (size_t i = 0; i < table.curves.size(); ++i) {
        const QPolygonF points = curve(i);
        const bool isMedian = i == kMedian;
        QColor ink = colour();
        ink.setAlpha(isMedian ? 255 : 135);
        // The clip holds only for the line, which may leave the scale. It is lifted before the
        // tag, so the tag is painted whole.
        painter.setClipRect(frame);
        painter.setPen(QPen(ink, isMedian ? 4 : 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
        painter.setClipping(false);

        QRectF tag(0, 0, 58, 28);
        // The tag sits on its curve two months before the end. Its filled shape covers the line
        // beneath, which keeps the text readable.
        tag.moveCenter(points[GrowthTable::kLastMonth - 2]);
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(isMedian ? colour() : QColor(Qt::white));
        painter.drawRoundedRect(tag, 14, 14);
        // Percentiles and curves share an index, so their orders must match.
        write(painter, tag, Qt::AlignHCenter, 'P' + QString::number(GrowthTable::kPercentiles[i]), 20,
              isMedian ? QColor(Qt::white) : colour(), QFont::Bold);
    }
}
