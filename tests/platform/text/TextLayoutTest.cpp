/*
 * Checks line breaking, alignment and character replacement against a small font built in memory,
 * whose round advances let every expected size be worked out by hand.
 */
#include "platform/text/TextLayout.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

/// Every letter advances 10, the space 5, and "AV" is kerned by -2.
FontDescriptor testFont()
{
    QString xml = R"(<font><info face="Test" size="10"/><common lineHeight="12" base="10"/>
                     <char id="32" xadvance="5"/><kerning first="65" second="86" amount="-2"/>)";
    for (const QChar letter : QString("AVabocč'\"-."))
        xml += QString(R"(<char id="%1" width="8" height="8" xadvance="10"/>)").arg(int(letter.unicode()));
    return FontDescriptor::parse((xml + "</font>").toUtf8());
}

TEST(TextLayoutTest, MeasuresWithKerningWrappingAndLineHeight)
{
    // "aa bb" is 10 + 10 + 5 + 10 + 10 = 45 wide, so it fits 45 and breaks at 44, where the space
    // no longer counts. Without wordWrap the width breaks nothing. "AVA" is 28 with one kerned
    // pair, doubled at size 20. A word too long for its line is split, 2 + 2 + 1 letters at width
    // 25, and an empty line still has its height.
    const struct {
        const char* text;
        TextLayout::Options options;
        QSizeF size;
    } cases[] = {
        {"", {.size = 10}, {0, 0}},
        {"AVA", {.size = 20}, {56, 24}},
        {"aa bb", {.size = 10, .width = 45, .wordWrap = true}, {45, 12}},
        {"aa bb", {.size = 10, .width = 44, .wordWrap = true}, {20, 24}},
        {"aa bb", {.size = 10, .width = 44}, {45, 12}},
        {"aaaaa", {.size = 10, .width = 25, .wordWrap = true}, {20, 36}},
        {"a\n\nb", {.size = 10, .lineHeight = 20}, {10, 60}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TextLayout(testFont(), each.text, each.options).size, each.size) << each.text;
}

TEST(TextLayoutTest, AlignsEachLineInItsBox)
{
    const TextLayout layout(testFont(), "aa\nb", {.size = 10, .width = 100, .align = TextAlign::Center});
    // (100 - 20) / 2 = 40, and (100 - 10) / 2 = 45 for the b, which is glyph 2 because the line
    // break makes none.
    EXPECT_EQ(layout.glyphs.at(0).box.topLeft(), QPointF(40, 0));
    EXPECT_EQ(layout.glyphs.at(2).box.topLeft(), QPointF(45, 12));
}

TEST(TextLayoutTest, DrawsMissingCharactersInTheirPlainFormOrNotAtAll)
{
    // The font has č but no ő, so c with its combining mark is joined while ő falls back to o. The
    // emoji and the carriage return have no plain form and vanish.
    EXPECT_EQ(testFont().drawable("“a’–ő…🎃\u00A0c\u030C\r"), "\"a'-o... č");
}

} // namespace
