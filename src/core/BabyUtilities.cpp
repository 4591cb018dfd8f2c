/*
 * Formats numbers and dates as text, converts millilitres and grams to kitchen units, and rewrites
 * a quantity inside a text. The unit conversions share `roundToDecimals`, and the rewriting chains
 * `find_ml`, `stripChars`, `ml_to_oz` and `numberText`.
 */
#include "core/BabyUtilities.h"

#include "platform/device/DebugConsole.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Finds the first power of ten above the number and fills the unused places with zeros. With four
// digits, 120 is below 1000, so three places are needed and the result is "0120"; 10000 passes no
// test and gives "xxxx".
QString padded(double number, int digits, const char* operation)
{
    for (int needed = 1; needed <= digits; ++needed) {
        if (number < std::pow(10, needed))
            return QString(digits - needed, '0') + BabyUtilities::numberText(number);
    }
    trace(operation, ": input number cannot be larger than ", QString(digits, '9'));
    return QString(digits, 'x');
}

} // namespace

QString BabyUtilities::numberText(double number)
{
    // Negative zero also equals 0, so it is written without a sign.
    return number == 0 ? QStringLiteral("0") : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString BabyUtilities::fourDigitNumber(double number)
{
    return padded(number, 4, "fourDigitNumber");
}

QString BabyUtilities::twoDigitNumber(double number)
{
    return padded(number, 2, "twoDigitNumber");
}

QString BabyUtilities::stripChars(const QString& text, const QString& piece, const QString& replacement)
{
    // An empty piece splits the text into its characters, with an empty part at either end.
    // Skipping those puts the replacement between characters only: "abc" with "-" gives "a-b-c".
    return text.split(piece, piece.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts).join(replacement);
}

bool BabyUtilities::isValidEmail(const QString& text)
{
    static const QRegularExpression address(R"([a-z0-9._-]+@[a-z0-9.-]+\.[a-z]{2,4})");
    return text.contains(address);
}

QString BabyUtilities::formatedDateForPHP(QDate date)
{
    return QStringLiteral("%1-%2-%3 00:00:00").arg(date.year()).arg(date.month()).arg(date.day());
}

double BabyUtilities::ml_to_dram(double millilitres, int decimals)
{
    return roundToDecimals(millilitres * 0.270512, decimals);
}

double BabyUtilities::ml_to_teaspoon(double millilitres, int decimals)
{
    return roundToDecimals(millilitres * 0.202884, decimals);
}

double BabyUtilities::ml_to_tablespoon(double millilitres, int decimals)
{
    return roundToDecimals(millilitres * 0.06763, decimals);
}

double BabyUtilities::ml_to_oz(double millilitres, int decimals)
{
    return roundToDecimals(millilitres * 0.034, decimals);
}

double BabyUtilities::g_to_oz(double grams, int decimals)
{
    return roundToDecimals(grams * 0.035, decimals);
}

double BabyUtilities::roundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    // For 235 ml in ounces with one decimal, 7.99 becomes 79.9, then 80.4, is cut to 80 and
    // returns as 8.
    return std::floor(value * scale + 0.5) / scale;
}

std::optional<BabyUtilities::Match> BabyUtilities::find_ml(const QString& text)
{
    static const QRegularExpression quantity(R"(([0-9]+(?:[.,][0-9]+)?)\s*ml(?!\p{L}))",
                                             QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch found = quantity.match(text);
    if (!found.hasMatch())
        return {};
    return Match{found.captured(), found.captured(1), found.capturedStart()};
}

QString BabyUtilities::convert_ml_to_oz_in_text(const QString& text)
{
    const std::optional<Match> found = find_ml(text);
    if (!found) {
        trace("No millilitre quantity in the text");
        return text;
    }
    trace("Millilitres at ", found->position, ": ", found->text);
    const double ounces = ml_to_oz(stripChars(found->digits, ",", ".").toDouble(), 1);
    return QString(text).replace(found->position, found->text.size(), numberText(ounces) + " oz");
}
