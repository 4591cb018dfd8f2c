#pragma once

#include <QString>

/// One row of the header's drop-down.
struct FilterRow {
    QString text;
    /// A `Filter` code or a month.
    int filter = 0;
};
