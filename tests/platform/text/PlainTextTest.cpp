#include "platform/text/PlainText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainTextTest, DropsTagsAndDecodesEntitiesOnce)
{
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
    for (const QString entity : {"&#0;", "&#13;", "&#xD83C;", "&#x110000;", "&#99999999999;"}) {
        const QString text = PlainText::fromHtml("a" + entity + "b");
        EXPECT_TRUE(text.startsWith('a') && text.endsWith('b')) << entity.toStdString();
    }
}

TEST(PlainTextTest, NeverCutsInsideACharacter)
{
    EXPECT_EQ(PlainText::left("abc", 3), "abc");
    EXPECT_EQ(PlainText::left("abcd", 3), "abc");
    EXPECT_EQ(PlainText::left("ab🎃c", 3), "ab");
    EXPECT_EQ(PlainText::left("ab🎃c", 4), "ab🎃");
    EXPECT_EQ(PlainText::left("abc\u030Cd", 3), "ab");
    EXPECT_EQ(PlainText::left("🎃", 1), "");
}

} // namespace
