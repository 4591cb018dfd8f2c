#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Patch.h"
#include "platform/display/Texture.h"

/// The base of all that we draw ourselves: coloured rectangles, plain or filled from one texture.
class Mesh : public DisplayObject {
protected:
    Mesh();

    void show(const Texture& texture, std::vector<Patch> patches);
};
