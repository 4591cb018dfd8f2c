#pragma once

#include <QMap>
#include <QTemporaryDir>

#include <vector>

/// What the runs of one kind have reported, by name.
using Samples = QMap<QString, std::vector<double>>;

/// Lays out the files that the two measured programs need, and runs them, each time in a new process.
class Workbench {
public:
    enum class Setting { FirstRun, Usual, TenfoldCatalogue };

    Workbench();

    void runYardstick(Samples& samples);
    void runOrvena(const QString& scenario, Setting setting, Samples& samples);

private:
    void writeYardstickSkins();
    void writeTenfoldCatalogue();

    QTemporaryDir folder;
};
