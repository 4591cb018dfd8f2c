/*
 * Draws a rectangle as coloured patches without a texture. Each change of size or colour ends in
 * `rebuild`, which replaces the whole mesh: one patch as a rule, three when the quad is rotated on
 * a smoothing stage.
 */
#include "platform/display/Quad.h"

#include "platform/display/Stage.h"

Quad::Quad(double width, double height, QRgb color)
    : size(width, height)
    , colors(Patch::solid(color))
{
    // No subclass part exists yet, so an override could not run from here.
    Quad::rebuild();
}

Quad::Quad(QSizeF size)
    : size(size)
{
}

void Quad::setSize(double width, double height)
{
    if (size == QSizeF(width, height))
        return;
    size = {width, height};
    rebuild();
}

void Quad::setColor(QRgb color)
{
    colors = Patch::solid(color);
    rebuild();
}

void Quad::setVertexColor(int corner, QRgb color)
{
    // `at` throws for a corner outside 0 to 3.
    colors.at(corner) = Patch::solid(color).front();
    rebuild();
}

void Quad::rebuild()
{
    const QRectF box = localBounds();
    if (rotation() == 0 || !stage() || stage()->antiAliasing() == 0) {
        show({}, {{box, {}, colors}});
        return;
    }

    // A slanted quad fades out across its long edges: smooth lines without multisampling the whole stage.
    const auto [topLeft, topRight, bottomLeft, bottomRight] = colors;
    // With height 10 the patches span -0.5 to 0.5, 0.5 to 9.5 and 9.5 to 10.5, and alpha falls to
    // 0 at both outer edges.
    show({},
         {{QRectF(0, -0.5, box.width(), 1), {}, {topLeft & RGB_MASK, topRight & RGB_MASK, topLeft, topRight}},
          {QRectF(0, 0.5, box.width(), std::max(0.0, box.height() - 1)), {}, colors},
          {QRectF(0, box.height() - 0.5, box.width(), 1),
           {},
           {bottomLeft, bottomRight, bottomLeft & RGB_MASK, bottomRight & RGB_MASK}}});
}

void Quad::addedToStage()
{
    // An earlier `rebuild` without a stage could not know its smoothing.
    if (rotation() != 0)
        rebuild();
    Mesh::addedToStage();
}
