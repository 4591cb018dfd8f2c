#pragma once

#include <QColor>
#include <QImage>
#include <QSvgRenderer>

class QPainter;

/// An SVG drawing of something that stands on a table, measured by its ink and not by its page.
class Drawing {
public:
    explicit Drawing(const QByteArray& svg);

    /// True for a drawing that does not parse or shows nothing.
    bool isBlank() const { return ink.isEmpty(); }
    /// The commonest strong colour that food can have; invalid when the drawing is all pale.
    QColor mainColour() const;
    /// Paints it with its shadow, as large as fits, standing on the middle of the box's bottom edge.
    void stand(QPainter& painter, const QRectF& box, const QColor& shadow);

private:
    void paintShadow(QPainter& painter, const QRectF& place, const QColor& colour) const;

    QSvgRenderer renderer;
    /// The page at a small size, and the part of it that is drawn on.
    QImage thumbnail;
    QRect ink;
};
