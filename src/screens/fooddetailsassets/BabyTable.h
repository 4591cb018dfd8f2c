#pragma once

#include "platform/display/Sprite.h"

class QuadBatch;

/// The nutrition table: striped rows of name and value, with a bar for each value in grams.
class BabyTable : public Sprite {
public:
    struct Row {
        QString name;
        /// A number, a blank and a unit: "13.12 g".
        QString value;
    };

    /// `width` is in pixels.
    BabyTable(QList<Row> rows, double width);

    const QList<Row> data;

private:
    void addStripes(double width);
    void addBar(int row, double grams);
    void addColumn(const QStringList& lines, double left);

    const int rowHeight;
    const double dividerX;
    QuadBatch* podloga;
};
