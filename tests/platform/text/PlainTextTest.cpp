/*
 * Checks the conversion of HTML to plain text and the cutting of that text to a length. fromHtml
 * can be given a limit and a way to treat white space, and may return slightly more than the
 * limit; left then makes the exact cut. Lengths are counted in UTF-16 units, so an emoji counts as
 * two.
 */
#include "platform/text/PlainText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(PlainTextTest, DropsTagsAndDecodesEntitiesOnce)
{
    // Decoded text is not read again: &amp;amp; becomes &amp; and &lt;b&gt; does not turn into a
    // tag. A quoted > ends no tag, a line feed after <br> adds no second break, and a < or & that
    // starts nothing complete stays as text.
    const std::pair<QString, QString> cases[] = {
        {"Baby&#8217;s first week", "Baby’s first week"},
        {"pur&eacute;es &#038; more [&hellip;]", "purées & more […]"},
        {"&#x1F383;&#127875;", "🎃🎃"},
        {"6&nbsp;months", "6 months"},
        {"<p>Short and <strong>bold</strong>.</p>\n", "Short and bold.\n"},
        {R"(<a href="/?a=1&amp;b=2" title='x > y'>Read on</a>)", "Read on"},
        {"one<!-- a > b -->two", "onetwo"},
        {"one<br>two<br />\nthree", "one\ntwo\nthree"},
        {"&lt;b&gt; &amp;amp;", "<b> &amp;"},
        {"under < 6 months, over > 1 year", "under < 6 months, over > 1 year"},
        {"salt & sugar; R&D; &#; <b", "salt & sugar; R&D; &#; <b"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(PlainText::fromHtml(html), text);
}

TEST(PlainTextTest, KeepsTheTextAroundAnEntityThatNamesNoCharacter)
{
    // Zero, a carriage return, half a surrogate pair, the first number beyond Unicode and one too
    // large for 32 bits. What takes their place is left open; only the letters around them must
    // survive.
    for (const QString entity : {"&#0;", "&#13;", "&#xD83C;", "&#x110000;", "&#99999999999;"}) {
        const QString text = PlainText::fromHtml("a" + entity + "b");
        EXPECT_TRUE(text.startsWith('a') && text.endsWith('b')) << entity.toStdString();
    }
}

TEST(PlainTextTest, MakesATitleOneParagraphAndAnExcerptOneBreakAtATime)
{
    using Spacing = PlainText::Spacing;
    // OneParagraph turns each run of spaces and breaks into one space and trims both ends.
    // SingleBreaks reduces a run of breaks to one and drops the spaces inside the run, but keeps
    // those before and after it.
    const std::tuple<QString, Spacing, QString> cases[] = {
        {"<br> Breaks<br><br>\n in\n\n\t the&#10;title <br>", Spacing::OneParagraph, "Breaks in the title"},
        {"Baby&#8217;s first&nbsp;week", Spacing::OneParagraph, "Baby’s first week"},
        {"one<br><br>\n<br>two", Spacing::SingleBreaks, "one\ntwo"},
        {"one <br> <br>  two\n", Spacing::SingleBreaks, "one \n  two\n"},
        {"one<br>two\n\n", Spacing::SingleBreaks, "one\ntwo\n"},
        {"Short and <b>bold</b> [&hellip;]\n", Spacing::SingleBreaks, "Short and bold […]\n"},
    };
    for (const auto& [html, spacing, text] : cases)
        EXPECT_EQ(PlainText::fromHtml(html, 120, spacing), text) << html.toStdString();
}

TEST(PlainTextTest, ReadsOnlyAsFarAsTheCutNeeds)
{
    // 115 characters, so that each ending puts an entity, a surrogate pair, a combining mark or
    // markup close to the cut at 120.
    const QString words = QString("word ").repeated(23);
    for (const QString& html :
         {words + "&amp; then more", words + "soup&#x1F383; for all", words + "abc\u030Cd",
          words.left(119) + "<b>x</b><!-- y -->", words.left(118) + "&eacute;"}) {
        const QString whole = PlainText::fromHtml(html);
        const QString cut = PlainText::fromHtml(html, 120);
        EXPECT_EQ(PlainText::left(cut, 120), PlainText::left(whole, 120)) << html.toStdString();
        // Callers can tell from the size whether anything was cut off, so text of exactly 120
        // followed only by markup must not look longer.
        EXPECT_EQ(cut.size() > 120, whole.size() > 120) << html.toStdString();
    }
    EXPECT_LE(PlainText::fromHtml(QString("&amp;").repeated(3'000'000), 120).size(), 122);
    // White space that is dropped must not count towards the limit, or the x would never be
    // reached.
    EXPECT_EQ(
        PlainText::fromHtml(QString("&#10;").repeated(100'000) + "x", 120, PlainText::Spacing::OneParagraph),
        QString("x"));
}

TEST(PlainTextTest, NeverCutsInsideACharacter)
{
    EXPECT_EQ(PlainText::left("abc", 3), "abc");
    EXPECT_EQ(PlainText::left("abcd", 3), "abc");
    // The emoji fills the third and fourth units, so a cut at 3 leaves it out and one at 4 keeps
    // it. A letter and its combining mark are likewise kept or dropped together.
    EXPECT_EQ(PlainText::left("ab🎃c", 3), "ab");
    EXPECT_EQ(PlainText::left("ab🎃c", 4), "ab🎃");
    EXPECT_EQ(PlainText::left("abc\u030Cd", 3), "ab");
    EXPECT_EQ(PlainText::left("🎃", 1), "");
}

} // namespace
