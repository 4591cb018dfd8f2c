#pragma once

#include "platform/display/Mesh.h"

/// A rectangle in one colour, 0xRRGGBB, or with a colour for each corner.
class Quad : public Mesh {
public:
    Quad(double width, double height, QRgb color = 0xFFFFFF);

    void setSize(double width, double height);
    void setWidth(double width) { setSize(width, size.height()); }
    void setHeight(double height) { setSize(size.width(), height); }

    QRgb color() const { return colors[0] & RGB_MASK; }
    void setColor(QRgb color);
    /// Corners count from 0: top left, top right, bottom left, bottom right.
    void setVertexColor(int corner, QRgb color);

    QRectF localBounds() const override { return {QPointF(), size}; }

protected:
    /// For subclasses, which call `rebuild` once they are set up.
    explicit Quad(QSizeF size);

    virtual void rebuild();
    void addedToStage() override;

    QSizeF size;
    Patch::Colors colors = Patch::solid(0xFFFFFF);
};
