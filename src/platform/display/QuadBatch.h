#pragma once

#include "platform/display/Mesh.h"

/// Many plain rectangles in one drawing, the later ones on top.
class QuadBatch : public Mesh {
public:
    void addQuad(const QRectF& box, QRgb color);

    QRectF localBounds() const override { return covered; }

private:
    std::vector<Patch> patches;
    QRectF covered;
};
