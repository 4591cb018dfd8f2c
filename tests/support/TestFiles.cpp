/*
 * Puts files for a test on disk and reads them back. The catalogue writer fills two JSON templates
 * with the language and hands both to writeFile, which makes the folders on the way.
 */
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT_TRUE leaves only this function, so the caller goes on without the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one look the same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pngOfSize(QSize size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}

void writeFixtureCatalogue(const QString& folder, const QString& language)
{
    // One call of arg replaces every %1: with the language ENGLISH the first group is named "FRUIT
    // ENGLISH".
    const QString foods = R"([
        {"group": {"type": 1, "name": "FRUIT %1"}, "children": [
            {"id": 4, "name": "Apple", "latin": "Malus domestica", "months": "5", "favorite": "0"},
            {"id": 1, "name": "Kiwi", "latin": "Actinidia", "months": "12", "favorite": "0", "keywords": "breakfast"}]},
        {"group": {"type": 3, "name": "VEGETABLES %1"}, "children": [
            {"id": 2, "name": "Češnjak", "latin": "Allium sativum", "months": "8", "favorite": "0"},
            {"id": 12, "name": "Carrot", "latin": "Daucus carota", "months": "0", "favorite": "0"}]},
        {"group": {"type": 7, "name": "SPICES %1"}, "children": [
            {"id": 7, "name": "Salt", "latin": "Sal", "months": "15", "favorite": "0"}]}])";
    const QString recipes = R"([
        {"group": {"type": 2, "name": "PORRIDGES %1"}, "children": [
            {"id": 1, "name": "Oat porridge", "latin": "Mild", "months": "6", "favorite": "0", "keywords": "breakfast"}]},
        {"group": {"type": 11, "name": "FISH %1"}, "children": [
            {"id": 3, "name": "Hake stew", "latin": "Soft", "months": "10", "favorite": "0", "keywords": "lunch"}]}])";

    const QString base = folder + "/data/" + language;
    // Only this list starts with a UTF-8 byte order mark, so whoever reads both lists meets both
    // forms.
    writeFile(base + "/food-list.json", "\xEF\xBB\xBF" + foods.arg(language).toUtf8());
    writeFile(base + "/recipe-list.json", recipes.arg(language).toUtf8());
}
