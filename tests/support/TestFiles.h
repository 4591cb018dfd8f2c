#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

/// Creates missing folders.
void writeFile(const QString& path, const QByteArray& bytes);
/// Empty for a missing file.
QByteArray readFile(const QString& path);
/// A plain picture of that size, as a PNG file holds it.
QByteArray pngOfSize(QSize size, const QColor& color = Qt::darkGreen);

/// Writes a small pair of lists under "<folder>/data/<language>/". Each group's name ends in the language.
///
/// - Foods. Fruit: 4 Apple (5 months), 1 Kiwi (12). Vegetables: 2 Češnjak (8), 12 Carrot (0).
///   Spices: 7 Salt (15).
/// - Recipes. Porridges: 1 Oat porridge (6). Fish: 3 Hake stew (10).
void writeFixtureCatalogue(const QString& folder, const QString& language);
