/*
 * Gathers rectangles and gives the mesh the whole list after each addition.
 */
#include "platform/display/QuadBatch.h"

void QuadBatch::addQuad(const QRectF& box, QRgb color)
{
    patches.push_back({box, {}, Patch::solid(color)});
    covered |= box;
    show({}, patches);
}
