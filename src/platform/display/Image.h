#pragma once

#include "platform/display/Quad.h"

/// A texture stretched over a quad, whose colour multiplies it. With a null texture it shows nothing.
class Image : public Quad {
public:
    /// Starts at the texture's own size.
    explicit Image(const Texture& texture = {});

    const Texture& texture() const { return picture; }
    /// The size stays as it is.
    void setTexture(const Texture& texture);

protected:
    void rebuild() override;

private:
    Texture picture;
};
