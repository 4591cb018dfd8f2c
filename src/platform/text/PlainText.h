#pragma once

#include <QString>

/// Turns a web site's text into one that a label can show.
class PlainText {
public:
    PlainText() = delete;

    /// What becomes of the white space of a site's text.
    enum class Spacing {
        /// White space and line breaks stay.
        AsWritten,
        /// Each run of white space and line breaks becomes one space, and none is left at either end.
        OneParagraph,
        /// Each run of line breaks, with the white space between them, becomes one line break.
        SingleBreaks,
    };

    /// Drops the tags and decodes the character entities; white space and line breaks stay.
    static QString fromHtml(const QString& html);
    /// The same, only as far as a label that shows the first `length` units needs: the text comes whole
    /// up to there and with the character that follows, so that it is longer than `length` only when the
    /// whole text is. What lies after that is not read, which keeps a huge text as cheap as a short one.
    static QString fromHtml(const QString& html, qsizetype length, Spacing spacing = Spacing::AsWritten);
    /// At most that many 16-bit units from the start, never ending inside a character.
    static QString left(const QString& text, int length);
};
