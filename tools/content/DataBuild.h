#pragma once

#include <QStringList>

/// Turns content/ and art/ into data/.
struct DataBuild {
    /// Gives one line for each problem. Content that breaks a rule leaves data/ as it was.
    QStringList run() const;

    /// The folder that holds content/ and art/.
    QString sourceFolder;
    /// The folder that holds the descriptors of the two bitmap fonts.
    QString fontFolder;
    /// The folder in which data/ is made.
    QString buildFolder;
};
