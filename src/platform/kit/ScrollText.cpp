#include "platform/kit/ScrollText.h"

ScrollText::ScrollText(const TextFieldFormat& format)
    : Scroller(Qt::Vertical)
    , field(viewPort()->add<TextField>(format))
{
}

void ScrollText::setHtmlText(const QString& text)
{
    html = text;
    field->setHtmlText(text);
}

void ScrollText::draw()
{
    field->setWrapWidth(localBounds().marginsRemoved(padding()).width());
    Scroller::draw();
}
