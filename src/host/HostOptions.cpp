/*
 * Turns the program's arguments into a `HostOptions` that `main` can act on, and holds the help
 * text. An option with a value is read whether or not it was given, and `require` complains of the
 * result only where it was given, so an absent one just leaves its field empty for the default.
 * When several things are wrong, the last one checked is the one reported.
 */
#include "host/HostOptions.h"

#include "platform/io/WebAddress.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

QSize parseSize(const QString& text)
{
    // Five digits at most keep `toInt` from overflowing. Without a match both captures are empty
    // and read as 0, which the smallest side rules out.
    const auto match = QRegularExpression(R"(^(\d{1,5})x(\d{1,5})$)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // 540x960 passes, while 200x960 fails on its shorter side and 540x9000 on its longer.
    const bool isUsable = std::min(size.width(), size.height()) >= kSmallestSide
        && std::max(size.width(), size.height()) <= kLargestSide;
    return isUsable ? size : QSize();
}

} // namespace

HostOptions HostOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringList{"h", "help"}), QCommandLineOption("debug")});
    for (const char* name : {"size", "storage", "system", "website-url"})
        parser.addOption({name, QString(), "value"});

    HostOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    const auto require = [&](const QString& name, bool isGood, const QString& wanted) {
        if (parser.isSet(name) && !isGood)
            options.error = QString("--%1 takes %2, not '%3'.").arg(name, wanted, parser.value(name));
    };

    options.wantsHelp = parser.isSet("help");
    options.debug = parser.isSet("debug");

    options.size = parseSize(parser.value("size"));
    require("size", options.size.isValid(),
            QString("a size such as 540x960, each side from %1 to %2").arg(kSmallestSide).arg(kLargestSide));

    // `QDir` takes an empty path for the current folder, so an empty value is left out here and
    // reported below.
    if (!parser.value("storage").isEmpty())
        options.storage = QDir(parser.value("storage")).absolutePath();
    require("storage", !options.storage.isEmpty(), "a folder");

    // A name outside this table, or in other letter case, gives an empty string, which `require`
    // then reports.
    const QHash<QString, QString> systems{{"android", "Android"}, {"ios", "iOS"}, {"desktop", "Desktop"}};
    options.systemDescription = systems.value(parser.value("system"));
    require("system", !options.systemDescription.isEmpty(), "android, ios or desktop");

    options.websiteUrl = parser.value("website-url").remove(QRegularExpression("/+$"));
    require("website-url", isWebAddress(options.websiteUrl), "an http or https address");

    if (!parser.positionalArguments().isEmpty())
        options.error = QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    return options;
}

QString HostOptions::usage()
{
    return R"(Usage: orvena [options]
First foods and recipes for your baby, in a phone-shaped window.

  --size WxH         the stage in real pixels (default: 9:16, fitted to the screen)
  --storage DIR      where the records are kept (default: your application-data folder)
  --system NAME      behave as on android, ios or desktop (default: desktop)
  --website-url URL  the WordPress site that the news comes from
  --debug            write the debug console to standard error
  -h, --help         show this text

The mouse is the finger, the wheel scrolls and Escape is the back key.
)";
}
