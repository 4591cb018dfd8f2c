/*
 * Pins down the small helpers for numbers, units and text by tables of input and expected output,
 * mostly at the edges where a change in rounding or matching would show first.
 */
#include "core/BabyUtilities.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BabyUtilitiesTest, PadsNumbers)
{
    // A number too long for its field gives a field of x, as does NaN: 100 fits four digits but
    // not two.
    const std::tuple<double, const char*, const char*> cases[] = {{7, "0007", "07"},     {10, "0010", "10"},
                                                                  {100, "0100", "xx"},   {9999, "9999", "xx"},
                                                                  {10000, "xxxx", "xx"}, {NAN, "xxxx", "xx"}};
    for (const auto& [number, four, two] : cases) {
        EXPECT_EQ(BabyUtilities::fourDigitNumber(number), four);
        EXPECT_EQ(BabyUtilities::twoDigitNumber(number), two);
    }
}

TEST(BabyUtilitiesTest, ConvertsAndRoundsHalvesUpward)
{
    EXPECT_EQ(BabyUtilities::roundToDecimals(2.5, 0), 3);
    // Halves go towards positive infinity, where std::round would give -3.
    EXPECT_EQ(BabyUtilities::roundToDecimals(-2.5, 0), -2);
    // Fits a factor of 0.034, as 30 × 0.034 = 1.02; the finer 0.033814 would give 1.01.
    EXPECT_EQ(BabyUtilities::ml_to_oz(30), 1.02);
    EXPECT_EQ(BabyUtilities::ml_to_dram(100), 27.05);
    EXPECT_EQ(BabyUtilities::ml_to_teaspoon(100), 20.29);
    EXPECT_EQ(BabyUtilities::ml_to_tablespoon(100), 6.76);
    EXPECT_EQ(BabyUtilities::numberText(BabyUtilities::g_to_oz(2, 3)), "0.07");
}

TEST(BabyUtilitiesTest, RewritesTheFirstMillilitreQuantity)
{
    // The result keeps one decimal at most: 2.5 × 0.034 = 0.085 becomes 0.1, and 1 ml falls to 0.
    // The unit must be a whole lower-case word, so "2 mlada" is passed over.
    const std::pair<const char*, const char*> cases[] = {
        {"200 ml vode", "6.8 oz vode"},
        {"30ml and 40ml", "1 oz and 40ml"},
        {"1 ml", "0 oz"},
        {"2.5 ml", "0.1 oz"},
        {"(2,5 ml)", "(0.1 oz)"},
        {"2 mlada luka, 2 ml ulja", "2 mlada luka, 0.1 oz ulja"},
        {"200 ML", "200 ML"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(BabyUtilities::convert_ml_to_oz_in_text(text), expected);
}

TEST(BabyUtilitiesTest, StripsPiecesAndFindsAddresses)
{
    // The second argument is removed as a whole piece, not as a set of characters, so the closing
    // tags survive.
    EXPECT_EQ(BabyUtilities::stripChars("<p>a</p><p>b</p>", "<p>"), "a</p>b</p>");
    EXPECT_TRUE(BabyUtilities::isValidEmail("write to a.b@c.example today"));
    for (const char* text : {"example.com", "a@Example", "a@example"})
        EXPECT_FALSE(BabyUtilities::isValidEmail(text)) << text;
}
