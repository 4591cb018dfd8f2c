#pragma once

#include <QSize>
#include <QStringList>

/// The command line of the desktop host.
struct HostOptions {
    static HostOptions parse(const QStringList& arguments);
    static QString usage();

    /// Why the command line is of no use; empty when it is.
    QString error;
    bool wantsHelp = false;
    bool debug = false;
    /// The rest are empty where the default holds.
    QSize size;
    QString storage;
    QString systemDescription;
    QString websiteUrl;
};
