/*
 * Lays a flat quad at `from` and turns it towards `to`. A step of (30, 40) makes it 50 long.
 */
#include "screens/measurementsassets/CustomLine.h"

#include <cmath>

Quad* CustomLine::drawLine(QPointF from, QPointF to, double thickness, QRgb colour)
{
    const QPointF step = to - from;
    auto* line = new Quad(std::hypot(step.x(), step.y()), thickness, colour);
    line->setPosition(from.x(), from.y());
    line->setRotation(std::atan2(step.y(), step.x()));
    return line;
}
