/*
 * Runs the data build on three folders from the command line, prints its problems to standard
 * error and exits with 0 for none, 1 for some and 2 for wrong usage.
 */
#include "DataBuild.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("Usage: build_data SOURCE_FOLDER FONT_FOLDER BUILD_FOLDER\n", stderr);
        return 2;
    }

    const QStringList problems = DataBuild{arguments[1], arguments[2], arguments[3]}.run();
    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
    return problems.isEmpty() ? 0 : 1;
}
