/*
 * Checks how a command line becomes HostOptions: a good line fills the fields and leaves the error
 * empty, a bad one gives an error that names the culprit.
 */
#include "host/HostOptions.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

HostOptions parse(const QString& line)
{
    // The first word takes the place of the program's name. Splitting at spaces means that no
    // value in these tests can contain one.
    return HostOptions::parse(("orvena " + line).split(' '));
}

TEST(HostOptionsTest, ReadsEveryOption)
{
    const HostOptions options =
        parse("--size 540x960 --storage /a/b --system ios --website-url http://blog.example/ --debug");
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.size, QSize(540, 960));
    EXPECT_EQ(options.storage, "/a/b");
    EXPECT_EQ(options.systemDescription, "iOS");
    // The slash at the end is dropped.
    EXPECT_EQ(options.websiteUrl, "http://blog.example");
    EXPECT_TRUE(options.debug);
}

TEST(HostOptionsTest, NamesWhatIsWrongWithABadLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"--size 540", "--size"}, {"--size 0x0", "--size"},    {"--size", "--size"},
        {"--system tv", "'tv'"},  {"--storage=", "--storage"}, {"--website-url file:///etc", "http"},
        {"--colour", "colour"},   {"stray", "'stray'"},
    };
    for (const auto& [line, named] : cases)
        EXPECT_THAT(parse(line).error.toStdString(), testing::HasSubstr(named)) << line;
}

} // namespace
