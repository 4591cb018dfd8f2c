#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// Helpers for texts and kitchen units.
class BabyUtilities {
public:
    /// A millilitre quantity found in a text.
    struct Match {
        /// Such as "2,5 ml".
        QString text;
        /// Such as "2,5".
        QString digits;
        qsizetype position = 0;
    };

    BabyUtilities() = delete;

    /// The shortest decimal form that reads back as the same value: "7", "6.8", "0.07".
    static QString numberText(double number);
    /// With leading zeros; "xxxx" or "xx" for a number that does not fit.
    static QString fourDigitNumber(double number);
    static QString twoDigitNumber(double number);
    /// Replaces every occurrence of the piece.
    static QString stripChars(const QString& text, const QString& piece, const QString& replacement = {});
    /// Whether a lower-case address stands anywhere in the text.
    static bool isValidEmail(const QString& text);
    /// As the back end takes it: "2015-3-5 00:00:00".
    static QString formatedDateForPHP(QDate date);

    static double ml_to_dram(double millilitres, int decimals = 2);
    static double ml_to_teaspoon(double millilitres, int decimals = 2);
    static double ml_to_tablespoon(double millilitres, int decimals = 2);
    static double ml_to_oz(double millilitres, int decimals = 2);
    static double g_to_oz(double grams, int decimals = 2);
    /// Halves go upward: 2.5 to 3, and -2.5 to -2.
    static double roundToDecimals(double value, int decimals);

    /// The first quantity. "ml" followed by a letter is a word, as in "2 mlada luka", and no quantity.
    static std::optional<Match> find_ml(const QString& text);
    /// Rewrites the first quantity as fluid ounces.
    static QString convert_ml_to_oz_in_text(const QString& text);
};
