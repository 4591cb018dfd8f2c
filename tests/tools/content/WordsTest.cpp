/*
 * Reads the content of the source tree and holds chosen entries to their wording. For each row the
 * test gathers all texts of one entry in one language into a single string, which must contain the
 * right words and must not contain the wrong ones. The content has to be read without problems
 * before any row is looked at.
 */
#include "ContentReader.h"

#include <gmock/gmock.h>

namespace {

/// Every text of a food, a recipe or a passage of the long texts in one language, one after another.
QString everyText(const Content& content, const QString& key, size_t language)
{
    QStringList texts;
    const auto add = [&](std::initializer_list<const Translated*> fields) {
        for (const Translated* field : fields)
            texts << (*field)[language];
    };
    // The key is looked up in every kind of entry, and each match adds its texts. A key that is
    // found nowhere leaves the list empty, and the result with it.
    if (const Food* food = findByKey(content.foods, key))
        add({&food->name, &food->values, &food->tip});
    if (const Recipe* recipe = findByKey(content.recipes, key))
        add({&recipe->name, &recipe->summary, &recipe->about, &recipe->ingredients, &recipe->instructions,
             &recipe->keywords});
    for (const QList<Passage>* passages : {&content.instructions, &content.eula, &content.about})
        if (const Passage* passage = findByKey(*passages, key))
            add({&passage->text});
    return texts.join('\n');
}

// The code must be one of kLanguages, since the entry found is dereferenced at once. The result
// picks the text out of a Translated.
size_t languageIndex(const char* code)
{
    return std::ranges::find_if(kLanguages,
                                [&](const Language& language) { return qstrcmp(language.code, code) == 0; })
        ->index;
}

} // namespace

// Words that a parent or a cook of the language would stop at, each beside the words that it now reads.
TEST(WordsTest, TextsReadAsANativeCookWritesThem)
{
    // The words are matched as parts of the text, with case: "prutić" also catches "prutića" but
    // not "Prutići". A row may leave `wrong` empty when there is only something to require.
    const struct {
        const char* key;
        const char* language;
        const char* wrong;
        const char* right;
    } cases[] = {
        {"sour-cream", "hr", "Oko petinu čini mast", "Oko petine čini mast"},
        {"sour-cream", "bs", "Oko petinu čini mast", "Oko petine čini mast"},
        {"ham-pasta-bake", "hr", "šunkfleki", "šunkafleki"},
        {"polenta-fingers", "hr", "Prutići", "Štapići od palente"},
        {"cucumber-rye-fingers", "hr", "prutić", "Raženi štapići s namazom"},
        {"crustless-zeljanica", "hr", "prutiće", "na štapiće"},
        {"carrot-baked-oats", "hr", "prutiće", "na štapiće"},
        {"ground-cashews", "hr", "ind.", "Mljeveni indijski orasi"},
        {"ground-cashews", "bs", "ind.", "Mljeveni indijski orasi"},
        {"orange-almond-cake", "hr", "naranče jestive kore", "2 slatke naranče netretirane kore"},
        {"orange-almond-cake", "bs", "narandže jestive kore", "2 slatke narandže netretirane kore"},
        {"bulgur", "bs", "oljuštenim žitaricama", "rafinisanim žitaricama"},
        {"buckwheat", "bs", "", "Heljda nije u srodstvu s pšenicom."},
        {"chicken-risi-bisi", "it", "Versa i piselli per", "Versa i piselli e cuoci per altri 8 minuti."},
        {"sour-cherry-millet-bake", "it", "Sformato miglio", "Sformato di miglio e amarene"},
        {"cabbage", "hr", "korijen", "kocen"},
        {"tofu", "hr", "zgusnut", "zgrušan"},
        {"savoy-cabbage-stew", "hr", "umjesto zaprškom", "umjesto zaprške"},
        {"potato-moussaka", "bs", "umjesto bešamelom", "umjesto bešamela"},
        {"turkey-pumpkin-puree", "bs", "puretina", "ćuretina"},
        {"raspberry-cheesecake", "hr", "malo zubi", "djetetu s malo zuba"},
        // The age is counted in calendar months, and the instructions say so.
        {"settings", "hr", "30 dana", "punim kalendarskim mjesecima"},
        {"settings", "en", "30 days", "whole calendar months"},
        {"settings", "it", "30 giorni", "mesi di calendario compiuti"},
        {"settings", "bs", "30 dana", "punim kalendarskim mjesecima"},
    };
    Problems problems;
    const Content content = ContentReader::read(SOURCE_FOLDER, problems);
    // Stops before the rows, whose failures would say little if the content had not been read
    // properly.
    ASSERT_THAT(problems.lines(), testing::IsEmpty());
    for (const auto& [key, language, wrong, right] : cases) {
        SCOPED_TRACE(std::string(key) + '.' + language);
        const QString text = everyText(content, key, languageIndex(language));
        // An empty text contains no wrong words either, so a mistyped key is reported as such
        // here.
        ASSERT_FALSE(text.isEmpty()) << "no such entry";
        EXPECT_TRUE(text.contains(QString::fromUtf8(right)));
        // Every string contains the empty one, so without this condition a row with nothing to
        // forbid would fail.
        if (*wrong) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(wrong)));
        }
    }
}
