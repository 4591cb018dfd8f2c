#include "platform/text/PlainText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>

namespace {

QString decoded(const QString& entity)
{
    // Between two marks, so that an entity for a space is not trimmed away.
    return QTextDocumentFragment::fromHtml('|' + entity + '|').toPlainText().sliced(1).chopped(1);
}

} // namespace

QString PlainText::fromHtml(const QString& html)
{
    static const QRegularExpression kMarkup(R"((?<entity>&#?\w+;)|(?<break><br\s*/?>\n?)|<!--.*?-->)"
                                            R"(|<[/!a-z](?:=\s*"[^"]*"|=\s*'[^']*'|[^<>])*+>)",
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& markup : kMarkup.globalMatch(html)) {
        text += QStringView(html).sliced(done, markup.capturedStart() - done);
        done = markup.capturedEnd();
        if (markup.hasCaptured(u"entity"))
            text += decoded(markup.captured(u"entity"));
        else if (markup.hasCaptured(u"break"))
            text += '\n';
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
