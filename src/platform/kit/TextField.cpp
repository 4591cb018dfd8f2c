#include "platform/kit/TextField.h"

#include "platform/display/VectorFonts.h"

#include <QColor>

#include <cmath>

namespace {

/// In pixels.
constexpr int kLargeLetters = 28;

} // namespace

TextField::TextField(const TextFieldFormat& format, const QString& text)
    : StockItem("import QtQuick; Text { textFormat: Text.PlainText; renderType: Text.NativeRendering }")
{
    setTouchable(false);
    const QFont font = VectorFonts::font(format.face, format.size);
    set("font", font);
    set("topPadding", VectorFonts::centringPadding(font));
    set("color", QColor(format.color));
    setText(text);
}

void TextField::setHtmlText(const QString& html)
{
    set("textFormat", "RichText");
    // Native rendering copies its whole glyph cache for each glyph that it adds: tens of megabytes for a page
    // of large letters, which look the same when drawn from distance fields.
    if (get("font").value<QFont>().pixelSize() >= kLargeLetters)
        set("renderType", "QtRendering");
    setText(html);
}

void TextField::setWrapWidth(double width)
{
    set("wrapMode", "Wrap");
    set("width", width);
}

QRectF TextField::localBounds() const
{
    const QRectF exact = StockItem::localBounds();
    return {0, 0, std::ceil(exact.width()), std::ceil(exact.height())};
}
