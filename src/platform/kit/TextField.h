#pragma once

#include "platform/display/StockItem.h"

#include <QRgb>

/// How a text in one of the `VectorFonts` is written.
struct TextFieldFormat {
    QString face;
    double size = 12;
    QRgb color = 0x000000;
};

/// A text in an outline font, plain or in simple HTML. It takes no touches.
class TextField : public StockItem {
public:
    explicit TextField(const TextFieldFormat& format, const QString& text = {});

    QString text() const { return get("text").toString(); }
    void setText(const QString& text) { set("text", text); }
    void setHtmlText(const QString& html);
    void setWrapWidth(double width);

    QRectF localBounds() const override;
};
