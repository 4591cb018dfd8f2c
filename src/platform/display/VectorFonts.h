#pragma once

#include <QFont>

/// The outline fonts that are part of the program, by the face names that text fields use.
class VectorFonts {
public:
    VectorFonts() = delete;

    /// The file is read when the face is first asked for.
    static void embed(const QString& face, const QString& resourcePath);
    /// An unknown face is looked for among the device's fonts.
    static QFont font(const QString& face, double pixelSize);
    /// The room to add above a line of that font so that its capitals stand in the middle.
    static double centringPadding(const QFont& font);
};
