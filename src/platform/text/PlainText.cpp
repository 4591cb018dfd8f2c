#include "platform/text/PlainText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>

QString PlainText::fromHtml(const QString& html)
{
    static const QRegularExpression kMarkup(R"(<[/!a-zA-Z][^<>]*>|(&#?\w+;))");
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& markup : kMarkup.globalMatch(html)) {
        text += QStringView(html).sliced(done, markup.capturedStart() - done);
        done = markup.capturedEnd();
        // Between two marks, so that an entity for a space is not trimmed away.
        if (markup.hasCaptured(1))
            text += QTextDocumentFragment::fromHtml('|' + markup.captured(1) + '|')
                        .toPlainText()
                        .sliced(1)
                        .chopped(1);
    }
    return text + html.sliced(done);
}

QString PlainText::left(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(length);
    return text.first(characters.isAtBoundary() ? length : characters.toPreviousBoundary());
}
