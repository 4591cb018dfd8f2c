#pragma once

#include "platform/display/Quad.h"

/// A texture repeated at its own pixel size; the last tiles are cut off at the edge.
class TiledImage : public Quad {
public:
    TiledImage(const Texture& texture, double width, double height);

protected:
    void rebuild() override;

private:
    Texture tile;
};
