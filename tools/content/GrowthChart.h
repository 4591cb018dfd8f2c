#pragma once

#include "Content.h"

#include <QImage>
#include <QPolygonF>

class QPainter;

/// The background of the growth chart. The measurements screen draws a baby's dots and the two axis
/// titles over it, so the frame here and the screen's must agree to the pixel.
class GrowthChart {
public:
    GrowthChart(GrowthTable figures, bool metric);

    /// The file name without its ending: "graph-weight-girls-metric".
    QString name() const;
    QImage paint() const;

private:
    /// A line of the grid at a value in kilograms or centimetres; the fainter ones have no label.
    struct Tick {
        double value;
        QString label;
    };

    QPointF pointAt(double month, double value) const;
    QPolygonF curve(size_t index) const;
    QList<Tick> ticks() const;
    QColor colour() const;
    void paintBands(QPainter& painter) const;
    void paintAges(QPainter& painter) const;
    void paintValues(QPainter& painter) const;
    void paintCurves(QPainter& painter) const;

    GrowthTable table;
    bool metric;
    double lowest;
    double highest;
    QRectF frame;
};
