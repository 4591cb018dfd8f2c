/*
 * Runs the whole build in a fixed order: fonts, then content and its checks, then output. The
 * steps share one Problems, and the build stops after the fonts or after the checks if it holds a
 * line. Output therefore starts only when the list is empty, and from there on only writing,
 * painting and removing can add to it.
 */
#include "DataBuild.h"

#include "ContentReader.h"
#include "ContentRules.h"
#include "FileBytes.h"
#include "LanguageFiles.h"
#include "PictureSet.h"
#include "TextFit.h"

namespace {

FontDescriptor readFont(const QString& path, Problems& problems)
{
    const auto font = FontDescriptor::parse(fileBytes(path));
    if (font.glyphs.isEmpty())
        problems.add(path, "cannot be read as a font descriptor");
    return font;
}

} // namespace

QStringList DataBuild::run() const
{
    Problems problems;
    const FontDescriptor bold = readFont(fontFolder + "/lato-bold.fnt", problems);
    const FontDescriptor regular = readFont(fontFolder + "/lato-regular.fnt", problems);
    if (!problems.lines().isEmpty())
        return problems.lines();

    const ArtFolder art(sourceFolder + "/art");
    const Content content = ContentReader::read(sourceFolder, problems);
    ContentRules(content, art, problems).check();
    TextFit(bold, regular, problems).check(content);
    if (!problems.lines().isEmpty())
        return problems.lines();

    DataFolder data(buildFolder + "/data", problems);
    for (const Language& language : kLanguages) {
        const auto files = LanguageFiles(content, language).all();
        for (const auto& [name, bytes] : files.asKeyValueRange())
            data.write(QString(language.folder) + '/' + name, bytes);
    }
    data.write(PictureSet(content, art).all());
    // This must follow both writes, because it deletes every file they have not claimed.
    data.removeTheRest();
    return problems.lines();
}
