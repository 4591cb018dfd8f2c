#pragma once

#include "platform/display/Quad.h"

/// A texture and its stretchable centre, in its pixels.
struct Scale9Textures {
    Texture texture;
    QRect grid;
};

/// A skin that stretches in the middle and keeps its corners: they are drawn at their own pixel size
/// times `textureScale`, and shrink only where the image is too small to hold them.
class Scale9Image : public Quad {
public:
    explicit Scale9Image(Scale9Textures textures, double textureScale = 1);

    const Texture& texture() const { return skin.texture; }

protected:
    void rebuild() override;

private:
    Scale9Textures skin;
    double textureScale;
};
