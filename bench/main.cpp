// Runs the application and the yardstick in turns, and prints the medians beside their targets.

#include "Probe.h"
#include "Workbench.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRounds = 7;
/// How long the application lets its window settle before it starts, in milliseconds.
constexpr double kFixedWait = 1000;
constexpr double kLongestStall = 16;

void print(const char* figure, const QString& measured, const QString& target, bool isMet,
           const QString& detail)
{
    std::printf("%-34s %8s   %-14s %-7s %s\n", figure, qPrintable(measured), qPrintable(target),
                isMet ? "met" : "MISSED", qPrintable(detail));
}

void printRatio(const char* figure, double value, double base, const char* unit, double most)
{
    print(figure, QString::asprintf("%.2f x", value / base), QString::asprintf("at most %.1f x", most),
          value / base <= most, QString::asprintf("%.1f %s against %.1f %s", value, unit, base, unit));
}

void printStalls(const Samples& stalls)
{
    double longest = 0;
    QStringList each;
    for (const char* step : {"catalogue", "filter", "search", "food", "calendar"}) {
        longest = std::max(longest, median(stalls[step]));
        each.append(QString::asprintf("%s %.1f", step, median(stalls[step])));
    }
    print("longest stall, rendering aside", QString::asprintf("%.1f ms", longest),
          QString("under %1 ms").arg(kLongestStall), longest < kLongestStall, each.join(", "));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    using enum Workbench::Setting;
    Workbench workbench;

    // Two runs that are not counted fill the caches for both sides.
    Samples tour, warmUp, yardstick, usual, tenfold, firstRun, stalls;
    workbench.runYardstick(warmUp);
    workbench.runOrvena("stalls", Usual, warmUp);
    for (int round = 1; round <= kRounds; ++round) {
        std::fprintf(stderr, "Round %d of %d\n", round, kRounds);
        workbench.runYardstick(yardstick);
        workbench.runOrvena("scroll", Usual, usual);
        workbench.runOrvena("scroll", TenfoldCatalogue, tenfold);
        workbench.runOrvena("start", FirstRun, firstRun);
        workbench.runOrvena("stalls", Usual, stalls);
    }
    workbench.runOrvena("tour", Usual, tour);

    // The first run opens on the terms and later ones on the splash; the slower of the two counts.
    const double start = std::max(median(firstRun["first screen"]), median(usual["first screen"]));
    const double idleFrames = median(tour["idle frames"]);
    printRatio("time per scrolling frame", median(usual["frame"]), median(yardstick["frame"]), "ms", 1.0);
    printRatio("start to first screen, less wait", start - kFixedWait, median(yardstick["first screen"]),
               "ms", 1.5);
    printRatio("peak memory", median(tour["memory"]), median(yardstick["memory"]), "MB", 1.4);
    print("frames drawn while nothing moves", QString::number(idleFrames), "0", idleFrames == 0,
          "a second on each screen");
    printStalls(stalls);
    printRatio("frame with ten times the catalogue", median(tenfold["frame"]), median(usual["frame"]), "ms",
               1.1);
}
