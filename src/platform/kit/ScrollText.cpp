#include "platform/kit/ScrollText.h"

ScrollText::ScrollText(const TextFieldFormat& format)
    : Scroller(Qt::Vertical)
    , field(viewPort()->add<TextField>(format))
    , paragraphGap(qRound(format.size * 0.7))
{
}

void ScrollText::setHtmlText(const QString& text)
{
    html = text;
    // Left alone, paragraphs are a fixed few pixels apart, whatever the size of the letters.
    field->setHtmlText(QString("<style>p { margin-top: 0; margin-bottom: %1px }</style>").arg(paragraphGap)
                       + text);
}

void ScrollText::draw()
{
    field->setWrapWidth(localBounds().marginsRemoved(padding()).width());
    Scroller::draw();
}
