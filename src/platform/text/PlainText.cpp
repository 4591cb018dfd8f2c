#include "platform/text/PlainText.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>

#include <algorithm>
#include <limits>

namespace {

/// What the site's HTML parser makes of one entity.
QString decodedByParser(const QString& entity)
{
    // Between two marks, so that an entity for a space is not trimmed away.
    return QTextDocumentFragment::fromHtml('|' + entity + '|').toPlainText().sliced(1).chopped(1);
}

/// The character that a numeric entity names, when the parser would give it as it is; none otherwise.
/// Spaces, controls, the old Windows range, the separators and the parser's own marks are left to it.
std::optional<char32_t> plainCharacter(QStringView entity)
{
    if (!entity.startsWith(u"&#"))
        return {};
    QStringView digits = entity.sliced(2).chopped(1);
    int base = 10;
    if (digits.startsWith(u'x') || digits.startsWith(u'X')) {
        digits = digits.sliced(1);
        base = 16;
    }
    const auto isDigit = [base](QChar c) {
        return (c >= u'0' && c <= u'9') || (base == 16 && QStringView(u"abcdefABCDEF").contains(c));
    };
    // The parser reads no entity longer than that.
    if (digits.isEmpty() || entity.size() > 9 || !std::ranges::all_of(digits, isDigit))
        return {};
    const uint code = digits.toUInt(nullptr, base);
    const bool plain = (code > 0x20 && code < 0x7F)
        || (code > 0xA0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != 0x2028
            && code != 0x2029 && (code < 0xFDD0 || code > 0xFDEF) && (code & 0xFFFE) != 0xFFFE
            && code != 0xFFFC && !QChar::isSpace(code));
    return plain ? std::optional<char32_t>(code) : std::nullopt;
}

/// Collects the plain text, with the chosen handling of white space, up to the units it needs.
class Collector {
public:
    Collector(qsizetype length, PlainText::Spacing spacing)
        : enough(length)
        , spacing(spacing)
    {
    }

    bool isFull() const { return text.size() >= enough; }

    void add(QStringView piece)
    {
        if (spacing == PlainText::Spacing::AsWritten) {
            text += piece.first(std::min(piece.size(), enough - text.size()));
            return;
        }
        for (const QChar c : piece) {
            if (isFull())
                return;
            add(c);
        }
    }

    QString finished()
    {
        if (breakPending)
            text += '\n' + afterBreak;
        return text;
    }

private:
    static bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

    void add(QChar c)
    {
        if (spacing == PlainText::Spacing::OneParagraph) {
            if (isSpace(c)) {
                spacePending = !text.isEmpty();
                return;
            }
            if (spacePending)
                text += ' ';
            spacePending = false;
            text += c;
            return;
        }
        if (c == u'\n') {
            breakPending = true;
            afterBreak.clear();
        } else if (isSpace(c) && breakPending) {
            // Only as much as could be shown is kept.
            if (afterBreak.size() < enough)
                afterBreak += c;
        } else {
            if (breakPending)
                text += '\n' + afterBreak;
            breakPending = false;
            afterBreak.clear();
            text += c;
        }
    }

    const qsizetype enough;
    const PlainText::Spacing spacing;
    QString text;
    bool spacePending = false;
    bool breakPending = false;
    QString afterBreak;
};

} // namespace

QString PlainText::fromHtml(const QString& html)
{
    return fromHtml(html, std::numeric_limits<qsizetype>::max() - 2);
}

QString PlainText::fromHtml(const QString& html, qsizetype length, Spacing spacing)
{
    static const QRegularExpression kMarkup(R"((?<entity>&#?\w+;)|(?<break><br\s*/?>\n?)|<!--.*?-->)"
                                            R"(|<[/!a-z](?:=\s*"[^"]*"|=\s*'[^']*'|[^<>])*+>)",
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    // The character that starts at the cut may take two units.
    Collector text(length + 2, spacing);
    // The parser is slow, so each entity that it has to read is read once.
    QHash<QString, QString> parsed;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& markup : kMarkup.globalMatch(html)) {
        text.add(QStringView(html).sliced(done, markup.capturedStart() - done));
        done = markup.capturedEnd();
        if (text.isFull())
            return text.finished();
        if (markup.hasCaptured(u"entity")) {
            const QStringView entity = markup.capturedView(u"entity");
            if (const auto character = plainCharacter(entity)) {
                text.add(QChar::fromUcs4(*character));
            } else {
                auto known = parsed.constFind(entity.toString());
                if (known == parsed.cend())
                    known = parsed.insert(entity.toString(), decodedByParser(entity.toString()));
                text.add(*known);
            }
        } else if (markup.hasCaptured(u"break")) {
            text.add(u"\n");
        }
    }
    text.add(QStringView(html).sliced(done));
    return text.finished();
}

QString PlainText::left(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(length);
    return text.first(characters.isAtBoundary() ? length : characters.toPreviousBoundary());
}
