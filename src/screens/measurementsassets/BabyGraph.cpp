/*
 * Draws records over a ready-made picture, so the dots fit the curves only while the axis and
 * frame constants match that picture. resetMe() changes the picture and title, and updateGraph()
 * changes the dots. Neither calls the other, so both need the same type for the chart to agree
 * with itself. The dots are placed from the metric values even when the picture shows American
 * units.
 */
#include "screens/measurementsassets/BabyGraph.h"

#include "assets/EmbeddedPictures.h"
#include "platform/display/Tweener.h"
#include "screens/measurementsassets/CustomLine.h"
#include "screens/measurementsassets/NewestFirst.h"
#include "ui/Theme.h"

namespace {

// A month here is 30 days, whatever the calendar says.
constexpr double kMonthInMilliseconds = 2'592'000'000;
constexpr double kDotRadius = 14;
constexpr QRgb kTitleInk = 0x909090;

/// A range of values and the length that it takes on the chart. Values beyond it stay on its ends.
struct Axis {
    double lowest;
    double highest;
    double length;

    // On the kilogram axis 10.5 lies 8.5 above the lowest value in a range of 17, so it lands
    // halfway, at 366 of 732. A value of 25 is held at 732.
    double distanceOf(double value) const
    {
        return (std::clamp(value, lowest, highest) - lowest) / (highest - lowest) * length;
    }
};

// The frame that tools/content/GrowthChart.cpp paints, the same in both systems of units.
constexpr Axis kMonths{0, 36, 894};
constexpr Axis kKilograms{2, 19, 732};
constexpr Axis kCentimetres{45, 110, 731};
constexpr double kFrameLeft = 92;
constexpr double kWeightFrameBottom = 815;
constexpr double kHeightFrameBottom = 813;

/// The top left corner of the record's dot.
QPoint positionOf(const MeasurementObject& record)
{
    // The age counts from the start of the birthday. A record dated before it stays on the left
    // edge of the frame.
    const double birth = double(StateMachine::baby_birthday.startOfDay().toMSecsSinceEpoch());
    const double age = (record.timestamp - birth) / kMonthInMilliseconds;
    const double bottom = record.isWeight() ? kWeightFrameBottom : kHeightFrameBottom;
    const double rise = record.isWeight() ? kKilograms.distanceOf(record.weight_kg)
                                          : kCentimetres.distanceOf(record.height_cm);
    // The y axis points down, so the rise is taken away from the frame's bottom. The radius comes
    // off both coordinates to get from the dot's centre to its corner.
    return {px(kFrameLeft + kMonths.distanceOf(age) - kDotRadius),
            int(scaled(bottom) - scaled(rise + kDotRadius))};
}

QPointF centreOf(QPointF dotCorner)
{
    return dotCorner + QPointF(scaled(kDotRadius), scaled(kDotRadius));
}

QString axisTitleOf(const QString& type)
{
    if (type == MeasurementObject::WEIGHT)
        return translated("TEŽINA") + (isMetric() ? " (kg)" : " (lb)");
    return translated("VISINA") + (isMetric() ? " (cm)" : " (ft)");
}

void fadeIn(DisplayObject* object, double delay = 0)
{
    // The object must be hidden at once, or it would show during the delay.
    object->setAlpha(0);
    Tweener::addTween(object, {.alpha = 1, .time = 0.3, .delay = delay, .easing = Easing::Linear});
}

} // namespace

BabyGraph::BabyGraph(QString type)
    : my_type(std::move(type))
    , picture(addPicture(this))
    , dots(add<Sprite>())
    , valueTitle(add<Label>(regular(28, kTitleInk), axisTitleOf(MeasurementObject::WEIGHT)))
{
    setTouchable(false);
    valueTitle->setPosition(px(33), px(550));
    // A quarter turn anticlockwise, in radians, so that the title reads upwards.
    valueTitle->setRotation(-1.5708);
    add<Label>(regular(28, kTitleInk, TextAlign::Center), "DOB (mjeseci)")
        ->setWidth(StateMachine::screen_width);
}

void BabyGraph::loadGraphImage()
{
    // A fade still running for the previous picture would otherwise bring it back while the new
    // one loads.
    Tweener::removeTweens(picture);
    picture->setAlpha(0);
    picture->addOnceListener(Event::COMPLETE, this, &BabyGraph::onImageLoaded);
    picture->setSource(QString("data/graphics/graph-%1-%2-%3.jpg")
                           .arg(my_type, isGirl() ? "girls" : "boys", isMetric() ? "metric" : "american"));
}

void BabyGraph::resetMe(const QString& type)
{
    my_type = type;
    loadGraphImage();
    valueTitle->setText(axisTitleOf(type));
}

void BabyGraph::updateGraph(const Measurements& measurements, const QString& type)
{
    my_type = type;
    dots->disposeChildren();

    const QList<MeasurementObject> records = newestFirst(measurements, type);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QPoint corner = positionOf(records[i]);
        // With three records the oldest starts after 0.5 seconds and the newest after 0.7.
        const double delay = 0.4 + double(records.size() - i) * 0.1;

        auto* dot = addPicture(dots, graph_dot_Bmp::texture());
        dot->setPosition(corner.x(), corner.y());
        fadeIn(dot, delay);

        const bool isRepeated = corner == old_coordinates;
        // The newest record comes first and has no later one to be joined to. Two records on the
        // same spot would give a line of no length.
        if (i > 0 && !isRepeated) {
            Quad* line = CustomLine::drawLine(centreOf(corner), centreOf(old_coordinates));
            dots->addChild(line);
            fadeIn(line, delay);
        }
        old_coordinates = isRepeated ? corner - QPoint(4, 4) : corner;
    }
}

void BabyGraph::onImageLoaded()
{
    fadeIn(picture);
}
