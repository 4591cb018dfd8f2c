/*
 * Writes a small set of content into a temporary folder, runs DataBuild on it and checks the files
 * that come out. The fixture's constructor writes the sources, a test may then change them through
 * edit or write, and build returns the reported problems as one text, which is empty on success.
 * Sources and results share the folder: content and art go in, data comes out. The tests cover the
 * text of packaged files, the refusal of bad content, what a second build rewrites, and where the
 * median curve lies in the growth charts.
 */
#include "DataBuild.h"

#include "support/Printers.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A field in all four languages; "%" in the text stands for the language's code.
static QString translated(const QString& field, const QString& text)
{
    QString lines;
    // With the field "name" and the text "pear %" this gives "name.hr: pear hr" down to "name.bs:
    // pear bs", one per line. The text is copied for each code, because replace changes the string
    // it is called on.
    for (const char* code : {"hr", "en", "it", "bs"})
        lines += field + '.' + code + ": " + QString(text).replace('%', code) + '\n';
    return lines;
}

// One entry of a foods file. `fields` holds the lines that differ between foods and needs no line
// break at its end. The indented second line of "values" continues the first, and the quotes in
// "tip" have to be escaped in the JSON that is built from it.
static QString food(const QString& key, int id, const QString& fields)
{
    return QString("[%1]\nid: %2\n").arg(key).arg(id) + fields
        + "\nusda: 09252\nnutrition: 58 15.46 0.38 0 3.1 83.71\n" + translated("name", key + " %")
        + translated("values", "Fibre\n  Vitamin C") + translated("tip", "Peel the \"" + key + '"');
}

// One entry of a recipes file, made like a food. The dish names a drawing under art/dishes and the
// colour that the meal takes in it.
static QString recipe(const QString& key, int id, const QString& fields)
{
    return QString("[%1]\nid: %2\n").arg(key).arg(id) + fields + "\ndish: bowl #E9D9B0\n"
        + translated("name", key + " %") + translated("summary", "Soft") + translated("about", "Mild")
        + translated("ingredients", "1/2 pear\n  120 ml water") + translated("instructions", "Cook")
        + translated("keywords", "lunch, %");
}

// The simplest drawing that shows something: one filled circle in the middle of its view box.
static QString disc(const QString& colour)
{
    return "<svg viewBox='0 0 560 400'><circle cx='280' cy='200' r='160' fill='" + colour + "'/></svg>";
}

/// Four foods and four recipes, with the real fonts, long texts and growth figures.
class DataBuildTest : public testing::Test {
protected:
    DataBuildTest() { writeSources(); }

    // Also puts the sources back between the cases of a test, as each file is written anew in
    // full. It deletes nothing, so a file that a test adds under another name would stay.
    void writeSources()
    {
        write("content/groups.txt",
              "[foods/fruit]\ntype: 1\ntint: #F6C9B0\n" + translated("name", "VOĆE %")
                  + "[recipes/meals]\ntype: 12\ntint: #F6C9B0\n" + translated("name", "MEALS"));
        write("content/foods/fruit.txt",
              food("pear", 7, "months: 5\nallergen: no\nlatin: Pyrus\nseason: 11-3\nsimilar: fig, oats, plum")
                  + food("fig", 2, "months: 6\nallergen: no\nsimilar: pear, oats, plum")
                  + food("oats", 3, "months: 6\nallergen: yes\nsimilar: pear, fig, plum")
                  + food("plum", 4, "months: 8\nallergen: no\nsimilar: pear, fig, oats"));
        write("content/recipes/meals.txt",
              recipe("mash", 11, "months: 6\nfoods: oats, fig, pear\nsimilar: pie, soup, tart")
                  + recipe("pie", 12, "months: 15\nfoods: pear\nsimilar: mash, soup, tart")
                  + recipe("soup", 13, "months: 9\nfoods: plum, pear\nsimilar: mash, pie, tart")
                  + recipe("tart", 14, "months: 7\nfoods: pear, fig\nsimilar: mash, pie, soup"));
        // The real files are read through the same helper: QDir::filePath returns an absolute path
        // as it is, so SOURCE_FOLDER has to be absolute.
        for (const QString file : {"growth", "texts/about", "texts/authors", "texts/settings"})
            write("content/" + file + ".txt", read(SOURCE_FOLDER "/content/" + file + ".txt"));
        // The line break, "<" and "&" are there to show how the text is turned into HTML.
        write("content/texts/eula.txt", "[a]\n" + translated("text", "ONE\n  1 < 2 & %"));
        write("content/texts/instructions.txt", "[a]\n" + translated("text", "Tap"));
        for (const QString file : {"foods/pear", "foods/fig", "foods/oats", "foods/plum",
                                   "pictures/author-project", "pictures/author-sources"})
            write("art/" + file + ".svg", disc("#00A000"));
        write("art/dishes/bowl.svg", disc("#F1B551"));
    }

    QString path(const QString& file) const { return QDir(root.path()).filePath(file); }

    QString read(const QString& file) const
    {
        QFile source(path(file));
        // The test fails here but goes on, with an empty text for a file that could not be opened.
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << qPrintable(file);
        return QString::fromUtf8(source.readAll());
    }

    void write(const QString& file, const QString& text) { writeFile(path(file), text.toUtf8()); }

    /// Replaces the first occurrence.
    void edit(const QString& file, const QString& from, const QString& to)
    {
        QString text = read(file);
        // A case whose text is no longer in the sources fails here, rather than building unchanged
        // content. The assertion leaves only this function, and the test itself goes on.
        ASSERT_TRUE(text.contains(from)) << qPrintable(from);
        write(file, text.replace(text.indexOf(from), from.size(), to));
    }

    std::string build() const
    {
        // The first and the last argument are the same folder, so the results land in "data"
        // beside "content" and "art".
        return DataBuild{root.path(), FONT_FOLDER, root.path()}.run().join('\n').toStdString();
    }

    QJsonDocument json(const QString& file) const { return QJsonDocument::fromJson(read(file).toUtf8()); }

    QTemporaryDir root;
};

TEST_F(DataBuildTest, WritesThePackagedFormats)
{
    ASSERT_THAT(build(), IsEmpty());

    // The id is padded to four digits in the file name only. The season 11-3 is split into its two
    // months, and fig, oats and plum become the ids 2, 3 and 4. All four recipes use pear, yet the
    // list holds three, without mash (11).
    EXPECT_EQ(read("data/ITALIANO/food_0007.txt"),
              R"({"id":7,"name":"pear it","latin":"Pyrus","alergen":"0","months":"5",)"
              R"("values":"Fibre\nVitamin C","tip":"Peel the \"pear\"","content":{"energy":"58 kcal",)"
              R"("carbohidrates":"15.46 g","proteins":"0.38 g","fat":"0 g","fibres":"3.1 g",)"
              R"("water":"83.71 g"},"season_start":"11","season_end":"3","similar_foods":["2","3","4"],)"
              R"("recepies":["14","13","12"]})");
    // Oats give no latin name and no season, and the keys are written all the same. Only mash uses
    // oats, so two of the three recipe places stay blank.
    EXPECT_THAT(read("data/ENGLISH/food_0003.txt").toStdString(),
                testing::AllOf(HasSubstr(R"("latin":"","alergen":"1")"),
                               HasSubstr(R"("season_start":"","season_end":"")"),
                               HasSubstr(R"("recepies":["11","",""])")));
    // A recipe's summary goes out under the key "latin", which foods use for their Latin name.
    EXPECT_EQ(read("data/BOSANSKI/recipe_0012.txt"),
              R"({"id":12,"name":"pie bs","latin":"Soft","months":"15","about":"Mild",)"
              R"("ingredients":"1/2 pear\n120 ml water","instructions":"Cook",)"
              R"("similar_recepies":["11","13","14"]})");
    EXPECT_THAT(read("data/HRVATSKI/food-list.json").toStdString(),
                testing::StartsWith(R"([{"group":{"type":1,"name":"VOĆE hr"},"children":[{"id":7,)"
                                    R"("name":"pear hr","latin":"Pyrus","months":"5","season_start":"11",)"
                                    R"("season_end":"3","favorite":"0"},{"id":2,)"));
    // Tart is the fourth recipe of its group, hence child 3. The "%" in its keywords has become
    // "en".
    EXPECT_EQ(json("data/ENGLISH/recipe-list.json")[0]["children"][3],
              QJsonDocument::fromJson(R"({"id":14,"name":"tart en","latin":"Soft","months":"7",)"
                                      R"("favorite":"0","keywords":"lunch, en"})")
                  .object());
    EXPECT_EQ(read("data/ENGLISH/eula.txt"), "<p>ONE<br>1 &lt; 2 &amp; en</p>\n");
    EXPECT_EQ(json("data/ENGLISH/settings.txt")["american"].toString(), "USCS");

    const QString card = json("data/ITALIANO/about.txt")["person_02"]["image"].toString();
    EXPECT_FALSE(QImage(path("data/graphics/" + card)).isNull());
    EXPECT_EQ(QImage(path("data/graphics/foods/food_0007.jpg")).size(), QSize(800, 496));
    const QImage meal(path("data/graphics/recipes/recipe_0011.jpg"));
    ASSERT_EQ(meal.size(), QSize(800, 496));
    // The meal's colour #E9D9B0 has a blue of 0xB0, or 176, while the drawing's own #F1B551 has
    // 0x51, or 81. A tolerance of 10 tells the two apart.
    EXPECT_NEAR(meal.pixelColor(400, 230).blue(), 0xB0, 10) << "the dish takes the meal's colour";
}

TEST_F(DataBuildTest, RefusesBadContentNamingEntryAndReason)
{
    const char* foods = "content/foods/fruit.txt";
    const char* recipes = "content/recipes/meals.txt";
    // Each row makes one edit and names a part of the problem it must cause. The edit hits the
    // first match in the file, so "id: 2" is fig's, which then clashes with pear's 7. "latin:
    // Pyrus" stands on the fifth line, hence "fruit.txt:5". Soup moved from 9 to 7 months would
    // start before its plum, which starts at 8.
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* problem;
    } cases[]{
        {foods, "name.it: pear it\n", "", "content/foods/fruit.txt:1: [pear]: name.it is missing"},
        {foods, "latin:", "latn:", "[pear]: unknown field latn"},
        {foods, "latin: Pyrus", "latin: A\nlatin: B", "[pear]: latin is given twice"},
        {foods, "latin: Pyrus", "Pyrus", "fruit.txt:5: this line is neither"},
        {foods, "id: 2", "id: 7", "[fig]: id 7 belongs to pear"},
        {foods, "id: 2", "id: 10000", "[fig]: id must be 1 to 9999"},
        {foods, "[fig]", "[pear]", "[pear]: the key is used twice"},
        {foods, "months: 5", "months: 13", "[pear]: months must be"},
        {foods, "allergen: yes", "allergen: true", "[oats]: allergen must be yes or no"},
        {foods, "11-3", "11-13", "[pear]: season must be"},
        {foods, "15.46", "15,46", "[pear]: nutrition must be 6 numbers"},
        {foods, "fig, oats, plum", "fig, oats, kiwi", "[pear]: similar names kiwi, which does not exist"},
        {foods, "fig, oats, plum", "fig, oats, pear", "[pear]: similar must name three others"},
        {foods, "[plum]", "[kiwi]", "[kiwi]: the drawing art/foods/kiwi.svg is missing"},
        {foods, "Vitamin C", "180 °C", "[pear]: values.hr: the fonts have no ° (U+00B0)"},
        {foods, "pear en", "Warm mammoth marrow", "wide in the calendar cell"},
        {foods, "Pyrus", "Pyrus communis subspecies communis var. sativa", "[pear]: latin: \"Pyrus"},
        {recipes, "foods: plum", "foods: kiwi", "[soup]: foods names kiwi, which does not exist"},
        {recipes, "months: 9", "months: 7", "[soup]: starts at 7 months, but plum starts at 8"},
        {recipes, "foods: pear\n", "foods: pear\npictured: fig\n", "[pie]: pictured names fig"},
        {recipes, "bowl #", "vase #", "[mash]: the drawing art/dishes/vase.svg is missing"},
        {recipes, "#E9D9B0", "beige", "[mash]: \"beige\" is not a colour"},
        {recipes, "120 ml", "100-120 ml", "[mash]: ingredients.hr: \"100-120 ml\" is not one whole"},
        {recipes, "120 ml", "100 do 120 ml", "\"100 do 120 ml\" is not one whole"},
        {recipes, "120 ml", "2,5ml", "\"2,5ml\" is not one whole"},
        {recipes, "mash it", "Pappa di avena con fichi e pere mature", "wide in the list row"},
        {recipes, "Soft",
         "A soft and warm breakfast that is sweetened by nothing but ripe fruit from the garden",
         "takes 3 lines in the list row"},
        {"content/groups.txt", "VOĆE bs", "VOĆE I ORAŠASTI PLODOVI", "wide in the calendar column"},
        {"content/groups.txt", "type: 12", "type: 9", "[recipes/meals]: type must be"},
        {"content/groups.txt", "recipes/meals", "recipes/fish", "meals.txt: groups.txt has no such group"},
        {"content/texts/about.txt", "[krug]", "[circle]", "about.txt: [krug] is missing"},
        {"content/growth.txt", "p50: ", "p50: 1 ", "[weight-girls]: p50 must be 37 numbers"},
    };
    for (const auto& [file, from, to, problem] : cases) {
        // Undoes the edit of the case before, so that each row is the only fault in its build.
        writeSources();
        edit(file, from, to);
        EXPECT_THAT(build(), HasSubstr(problem));
        // Refused content must leave no output at all. The loop stops here, since a folder left
        // behind would fail the later rows as well.
        ASSERT_FALSE(QFile::exists(path("data"))) << problem;
    }
}

TEST_F(DataBuildTest, RefusesADrawingThatShowsNothing)
{
    // The file exists but breaks off inside a tag, so this reaches a different check from that for
    // a missing drawing.
    write("art/foods/plum.svg", "<svg viewBox='0 0 560 400'><circle");
    EXPECT_THAT(build(), HasSubstr("[plum]: a drawing in its picture is missing, blank or not valid SVG"));
}

TEST_F(DataBuildTest, RewritesOnlyWhatChangedAndLeavesNothingStale)
{
    ASSERT_THAT(build(), IsEmpty());
    // Every result is given the same old time, so that a file with any other time must have been
    // written by the second build.
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000);
    for (QDirIterator files(path("data"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        // Append opens the file for writing without cutting off its contents, which the second
        // build has to find unchanged.
        ASSERT_TRUE(file.open(QIODevice::Append) && file.setFileTime(longAgo, QFile::FileModificationTime));
    }

    // Three changes of different reach: a text that is in no picture, an id that is part of file
    // names, and a drawing.
    edit("content/foods/fruit.txt", "tip.en: Peel", "tip.en: Wash");
    edit("content/foods/fruit.txt", "id: 3", "id: 30");
    write("art/foods/plum.svg", disc("#800080"));
    ASSERT_THAT(build(), IsEmpty());

    QStringList repainted;
    for (QDirIterator files(path("data"), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (files.nextFileInfo().lastModified() != longAgo)
            repainted << files.fileName();
    }
    // QDirIterator promises no order, and ElementsAre compares in order.
    repainted.sort();
    // Plum's new drawing repaints plum (4) and soup (13), which lists plum first. Oats appear
    // under the new id 30. Pear is missing here, because only its tip changed.
    EXPECT_THAT(repainted, ElementsAre("food_0004.jpg", "food_0030.jpg", "recipe_0013.jpg"));
    EXPECT_EQ(json("data/ENGLISH/food_0007.txt")["tip"].toString(), "Wash the \"pear\"");
    EXPECT_FALSE(QFile::exists(path("data/ENGLISH/food_0003.txt")));
    EXPECT_FALSE(QFile::exists(path("data/graphics/foods/food_0003.jpg")));
}

TEST_F(DataBuildTest, AMedianChildsDotLiesOnTheMedianCurve)
{
    ASSERT_THAT(build(), IsEmpty());
    // Each row is a median at a given age, so a dot placed there must fall on the drawn curve.
    const struct {
        QString chart;
        double month;
        double value;
    } cases[]{
        {"weight-girls", 2, 5.10},   {"weight-girls", 24, 11.41}, {"weight-boys", 23, 11.88},
        {"height-girls", 23, 85.22}, {"height-boys", 23, 86.65},
    };
    for (const auto& [chart, month, value] : cases) {
        // Where the measurements screen puts the centre of a dot, in either system of units.
        const double x = 92 + month / 36 * (986 - 92);
        // Weights from 2 to 19 run from 815 up to 83, heights from 45 to 110 from 813 up to 82. A
        // girl of 2 months and 5.10 lies at x = 92 + 2 / 36 * 894, about 141.7, and y = 815 - 3.1
        // / 17 * 732, about 681.5.
        const double y =
            chart.startsWith("weight") ? 815 - (value - 2) / 17 * 732 : 813 - (value - 45) / 65 * 731;
        // Both pictures are held to the same x and y, so a change of units must not move the
        // curve.
        for (const char* units : {"-metric.jpg", "-american.jpg"}) {
            SCOPED_TRACE(qPrintable(chart + units));
            const QImage image(path("data/graphics/graph-" + chart + units));
            ASSERT_EQ(image.size(), QSize(1080, 905));
            // Only the median is drawn this dark.
            double sum = 0;
            // The mean over the dark rows of this one column is the middle of the line, however
            // thick it is. The 0.5 takes each pixel at its centre.
            int count = 0;
            for (int row = 0; row < 800; ++row) {
                if (qGray(image.pixel(int(x), row)) < 100) {
                    sum += row + 0.5;
                    ++count;
                }
            }
            // Without a dark pixel the division below would have no meaning.
            ASSERT_GT(count, 0);
            EXPECT_NEAR(sum / count, y, 1.0);
        }
    }
}
