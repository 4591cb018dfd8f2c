#pragma once

#include <QString>

/// Turns a web site's text into one that a label can show.
class PlainText {
public:
    PlainText() = delete;

    /// Drops the tags and decodes the character entities; white space and line breaks stay.
    static QString fromHtml(const QString& html);
    /// At most that many 16-bit units from the start, never ending inside a character.
    static QString left(const QString& text, int length);
};
