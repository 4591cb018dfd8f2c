#pragma once

#include "platform/display/Quad.h"

class CustomLine {
public:
    CustomLine() = delete;

    /// A new quad that reaches from one point to the other; the sprite that it is added to owns it.
    [[nodiscard]] static Quad* drawLine(QPointF from, QPointF to, double thickness = 1,
                                        QRgb colour = 0x000000);
};
