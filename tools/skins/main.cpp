// Turns art/ and the Lato fonts into the atlases, font descriptors and pictures that the program embeds.

#include "BakedFont.h"
#include "Files.h"
#include "PackedAtlas.h"
#include "SvgFile.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

namespace {

// Sorted by name and without subfolders. A missing folder gives an empty list, not an error.
QFileInfoList drawingsIn(const QString& folder)
{
    return QDir(folder).entryInfoList({"*.svg"}, QDir::Files, QDir::Name);
}

/// The rows of variants.txt that belong to one atlas, by sprite name.
std::map<QString, SvgFile> readVariants(const QDir& art, const QString& atlas)
{
    std::map<QString, SvgFile> variants;
    for (const QString& line :
         QString::fromUtf8(readFile(art.filePath("sprites/variants.txt"))).split('\n')) {
        // The slash keeps an atlas from taking the rows of another whose name merely starts the
        // same way.
        if (!line.startsWith(atlas + '/'))
            continue;
        // The row `list/star_red sprites/star.svg 48x32 #fff=#f00` gives the sprite `star_red`,
        // drawn from sprites/star.svg at 48 by 32 with one colour replaced. The words after the
        // path may come in either order, or be left out.
        const QStringList words = line.simplified().split(' ');
        SvgFile drawing{art.filePath(words.value(1))};
        for (const QString& word : words.mid(2)) {
            if (const QStringList colours = word.split('='); colours.size() == 2)
                drawing.colours.emplace_back(colours[0], colours[1]);
            else
                drawing.size = {word.section('x', 0, 0).toInt(), word.section('x', 1).toInt()};
        }
        // A word that is neither a colour pair nor a size parses as 0 by 0, which is valid but
        // empty and is caught here. A row without a size keeps the default of -1 by -1, which is
        // not valid, and so passes.
        if (drawing.size.isValid() && drawing.size.isEmpty())
            fail("variants.txt: cannot read the row " + line);
        // When two rows share a name, the later one wins.
        variants[words[0].section('/', 1)] = drawing;
    }
    return variants;
}

// `atlas` selects the drawings and the variants and also names the output, while `imagePath` is
// only text for the table. So `footer` is written as footer_atlas.png, whatever its table says.
void writeAtlas(const QDir& art, const QDir& out, const QString& atlas, const QString& imagePath,
                PackedAtlas::Sprites sprites = {})
{
    for (const QFileInfo& file : drawingsIn(art.filePath("sprites/" + atlas)))
        sprites[file.baseName()] = SvgFile{file.filePath()}.render();
    for (const auto& [name, drawing] : readVariants(art, atlas)) {
        // A drawing replaces a sprite passed in under its name, but a variant must bring a new
        // name.
        if (!sprites.emplace(name, drawing.render()).second)
            fail(name + " is both a drawing and a variant");
    }
    const PackedAtlas packed(sprites, imagePath);
    writePicture(out.filePath(atlas + "_atlas"), packed.picture);
    writeFile(out.filePath(atlas + "_atlas.xml"), packed.table);
}

void writeSkins(const QDir& art, const QDir& lato, const QDir& out)
{
    const BakedFont bold({lato.filePath("Lato-Bold.ttf"), "Lato", true, "Lato HR Bold.png", {478, 730}});
    const BakedFont regular(
        {lato.filePath("Lato-Regular.ttf"), "Lato HR", false, "Lato HR Regular.png", {482, 681}});
    writeFile(out.filePath("lato-bold.fnt"), bold.descriptor);
    writeFile(out.filePath("lato-regular.fnt"), regular.descriptor);

    // The glyphs share the list atlas, so that a list's rows draw in one batch with their text.
    writeAtlas(art, out, "list", "list_atlas.png",
               {{"Lato-HR-Bold", bold.page}, {"Lato-HR-Regular", regular.page}});
    writeAtlas(art, out, "main_menu", "main_menu_atlas.png");
    writeAtlas(art, out, "footer", "list_atlas.png");
    writeAtlas(art, out, "food_detail", "list_atlas.png");

    // These stay single pictures, named up to the first dot: logo.svg gives logo.png and
    // logo.rgba.
    for (const QFileInfo& file : drawingsIn(art.filePath("embedded")))
        writePicture(out.filePath(file.baseName()), SvgFile{file.filePath()}.render());
}

} // namespace

// Exits with 2 for a wrong number of arguments, 1 when a step throws and 0 otherwise. Files
// written before a failure stay in the output folder.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name is the first of the four.
    if (arguments.size() != 4) {
        std::cerr << "usage: make_skins ART_FOLDER LATO_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        writeSkins(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        std::cerr << "make_skins: " << error.what() << '\n';
        return 1;
    }
}
