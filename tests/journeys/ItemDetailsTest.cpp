/*
 * Opens foods and recipes on their details screens and checks texts, sprites, related rows and the
 * band that asks to wait against the item's file, the baby's age and the units. ItemDetailsTest
 * replaces four packaged items with small ones before the app starts, while tests on plain
 * DetailsTest read the packaged items. openItem() comes in through the list, and tapRelated() goes
 * on from a related row, either within the same screen or to the other kind's screen.
 */
#include "journeys/DetailsTest.h"
#include "platform/device/Clock.h"
#include "screens/FavoriteButton.h"
#include "screens/FoodDetailsScreen.h"
#include "screens/RecipeDetailsScreen.h"
#include "screens/RelatedRow.h"
#include "screens/WaitBand.h"
#include "screens/fooddetailsassets/BabyTable.h"
#include "screens/fooddetailsassets/InSeasonStamp.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/BabyFooter.h"
#include "ui/ExtendedScrollContainer.h"
#include "ui/VexelScene.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QStringList kLanguages{StateMachine::LANG_HR, StateMachine::LANG_EN, StateMachine::LANG_IT,
                             StateMachine::LANG_BO};

class ItemDetailsTest : public DetailsTest {
protected:
    /// Food 2 suits the baby of 7 months and food 3 does not yet; so do recipes 2 and 3.
    ItemDetailsTest()
    {
        // Fat lacks a number and fibres has a decimal comma, to show how amounts that do not parse
        // cleanly come out in the table.
        const QJsonObject content{{"energy", "50 kcal"}, {"carbohidrates", "13.12 g"}, {"proteins", "0.54 g"},
                                  {"fat", " g"},         {"fibres", "5,23 g"},         {"water", "86 g"}};
        // The food lists itself and an empty entry among its similar foods. The empty one gives no
        // row, so foods 3 and 2 and recipe 2 make three related rows. Its season runs over the
        // turn of the year.
        writeItem("food_0002",
                  {{"id", 2},
                   {"name", "Mild food"},
                   {"latin", "Cibus mitis"},
                   {"months", "7"},
                   {"alergen", "0"},
                   {"values", "Iron"},
                   {"tip", "Steam it"},
                   {"content", content},
                   {"season_start", "11"},
                   {"season_end", "3"},
                   {"similar_foods", QJsonArray{"3", "", "2"}},
                   {"recepies", QJsonArray{"2", "", ""}}});
        // This food leaves out the subtitle, the recipes and the end of the season, and its start
        // is empty, so no season badge may appear.
        writeItem("food_0003",
                  {{"id", 3},
                   {"name", "Strong food"},
                   {"months", "10"},
                   {"alergen", "1"},
                   {"values", "Zinc"},
                   {"tip", "-"},
                   {"content", content},
                   {"season_start", ""},
                   {"similar_foods", QJsonArray{"2"}}});
        writeItem("recipe_0002",
                  {{"id", 2},
                   {"name", "Mild dish"},
                   {"latin", "Short"},
                   {"months", "7"},
                   {"about", "Soft"},
                   {"ingredients", "30ml-40ml water\n200 ml milk"},
                   {"instructions", "Stir"},
                   {"similar_recepies", QJsonArray{"3", "", ""}}});
        writeItem("recipe_0003",
                  {{"id", 3}, {"name", "Strong dish"}, {"latin", "Two\nlines"}, {"months", "10"}});
    }

    void writeItem(const QString& name, const QJsonObject& json)
    {
        // The three bytes in front are the UTF-8 byte order mark, which the reader has to pass
        // over before the JSON begins.
        replacePackagedFile("data/ENGLISH/" + name + ".txt", "\xEF\xBB\xBF" + QJsonDocument(json).toJson());
    }

    /// By the wheel, since the bounce after a long pull past the end would put the footer over the last row.
    void bringIntoView(const DisplayObject* object)
    {
        // The limit of 20 turns ends the loop for an object so near the end of the page that it
        // cannot rise to the middle of the stage.
        for (int turns = 0; turns < 20 && object->stageBounds().bottom() > stageSize.height() / 2; ++turns) {
            turnWheel({500, 500}, 1);
            wait(500);
        }
    }

    void tapRelated(const QString& kind, int id)
    {
        for (RelatedRow* row : all<RelatedRow>()) {
            // A food and a recipe can share an id, as food 2 and recipe 2 do, so the name is
            // compared too.
            if (row->item_id == id && row->data.name == item(kind, id).name) {
                bringIntoView(row);
                tap(row);
                // The method returns at once because the tap may replace the rows this loop runs
                // over.
                return settle();
            }
        }
        FAIL() << "no row for item " << id;
    }

    QString headerTitle() const { return find<BabyHeader>(screen())->title(); }
    Scroller* body() const { return find<ExtendedScrollContainer>(screen()); }
};

TEST_F(ItemDetailsTest, ASimilarFoodLoadsInPlaceAndTheWaitBandComesAndGoes)
{
    startAtMainMenu();
    openItem(FOODS, 2);
    const Screen* const opened = screen();
    const auto expectMildFood = [&] {
        // The header's name comes from the catalogue list and the body's from the item's file, so
        // each is compared with its own source.
        EXPECT_EQ(headerTitle(), item(FOODS, 2).name.toUpper());
        EXPECT_EQ(texts(body()).mid(0, 3), (QStringList{"Mild food", "Cibus mitis", "7+"}));
        EXPECT_TRUE(shows("Iron\n\nSteam it"));
        EXPECT_TRUE(shows("IN SEASON: NOVEMBER - MARCH"));
        EXPECT_TRUE(showsDetailSprite("food-details-big-green-circle"));
        EXPECT_FALSE(showsDetailSprite("alergen"));
        EXPECT_FALSE(find<WaitBand>());
        EXPECT_EQ(all<RelatedRow>().size(), 3u);
        EXPECT_EQ(all<BabyTable>().size(), 1u);
    };
    expectMildFood();

    // Bringing the row into view has scrolled the body and hidden the footer. Both stay so,
    // whereas loading another food goes back to the top.
    tapRelated(FOODS, 2);
    EXPECT_GT(body()->scrollPosition(), 0) << "a food that lists itself is not loaded again";
    EXPECT_FALSE(VexelScene::footer->isShown());

    tapRelated(FOODS, 3);
    // The screen is the same object as before, so the food was exchanged within it.
    EXPECT_EQ(screen(), opened);
    EXPECT_EQ(body()->scrollPosition(), 0);
    EXPECT_EQ(headerTitle(), item(FOODS, 3).name.toUpper());
    EXPECT_TRUE(shows("MIA COULD WAIT A LITTLE LONGER FOR THIS FOOD"));
    EXPECT_TRUE(shows("Zinc"));
    EXPECT_TRUE(showsDetailSprite("food-details-big-red-circle"));
    EXPECT_TRUE(showsDetailSprite("alergen"));
    EXPECT_FALSE(find<InSeasonStamp>());

    tapRelated(FOODS, 2);
    // The same checks run again, so nothing of food 3, such as its band or allergen sign, may
    // remain.
    expectMildFood();
}

TEST_F(ItemDetailsTest, BackLeadsToWhereTheItemWasOpenedFrom)
{
    startAtMainMenu();
    openItem(FOODS, 2);
    tapRelated(RECIPES, 2);
    ASSERT_EQ(screenID(), ScreenId::RECIPE_DETAILS);
    EXPECT_TRUE(VexelScene::footer->isShown());
    EXPECT_TRUE(shows("30ml-40ml water\n200 ml milk"));
    const double circleY = findText("7+")->y();

    tapRelated(RECIPES, 3);
    EXPECT_TRUE(shows("MIA COULD WAIT A LITTLE LONGER FOR THIS RECIPE"));
    EXPECT_GT(findText("10+")->y(), circleY) << "a second line of subtitle pushes the circle down";

    // Recipe 3 took the place of recipe 2 without adding a step, so one Back returns to the food
    // and the next to its list.
    goBack();
    EXPECT_TRUE(shows("Mild food"));
    goBack();
    EXPECT_EQ(screenID(), ScreenId::FOOD_LIST);

    // The same details screen, reached from the calendar, must lead back there and not to the
    // list.
    open(ScreenId::CALENDAR);
    open(ScreenId::FOOD_DETAILS);
    goBack();
    EXPECT_EQ(screenID(), ScreenId::CALENDAR);

    openItem(RECIPES, 2);
    goBack();
    EXPECT_EQ(screenID(), ScreenId::RECIPE_LIST);
}

TEST_F(ItemDetailsTest, QuantitiesFollowTheUnits)
{
    startAtMainMenu();
    openItem(FOODS, 2);
    EXPECT_TRUE(shows("100g CONTAINS"));
    EXPECT_EQ(texts(find<BabyTable>()),
              (QStringList{"Energy\nCarbohydrates\nProteins\nFat\nFiber\nWater",
                           "50 kcal\n13.12 g\n0.54 g\n g\n5,23 g\n86 g"}));
    QList<QRectF> bars;
    for (const Scale9Image* bar : all<Scale9Image>(find<BabyTable>()))
        bars.append(bar->bounds());
    // Both bars end at the same right edge: 571 + 40 = 353 + 258 = 611. They belong to the second
    // and sixth rows, which are 70 apart: 80 + 4 * 70 = 360. Water's 86 g gives a width of 86 * 3
    // = 258.
    EXPECT_EQ(bars, (QList<QRectF>{{571, 80, 40, 50}, {353, 360, 258, 50}}));

    // The table must be on the stage before the picture is taken, or its pixels could not be read.
    bringIntoView(find<BabyTable>());
    const QImage drawn = picture();
    const QPoint corner = find<BabyTable>()->localToGlobal({}).toPoint();
    // With rows of 70, the heights 105 and 175 are the middles of the second and third. The
    // proteins' 0.54 g makes a bar too narrow to be among the images counted above, so a pixel
    // just inside the right edge of 611 stands for it. The mask drops the alpha before colors are
    // compared.
    EXPECT_EQ(drawn.pixel(corner + QPoint(5, 105)) & RGB_MASK, kWhite) << "the second row's stripe";
    EXPECT_EQ(drawn.pixel(corner + QPoint(608, 175)) & RGB_MASK, StateMachine::color_04) << "the narrow bar";

    startAtMainMenu({.units = StateMachine::UNITS_AMERICAN});
    openItem(FOODS, 2);
    EXPECT_TRUE(shows("3.5 OUNCES (100 grams) CONTAINS"));
    // Grams are multiplied by 0.035: 13.12 g gives 0.4592, shown as 0.459, and 86 g gives 3.01. A
    // missing number counts as 0, and the amount with a comma stays as written.
    EXPECT_TRUE(shows("50 kcal\n0.459 oz\n0.019 oz\n0 oz\n5,23 g\n3.01 oz"));
    openItem(RECIPES, 2);
    // Millilitres are multiplied by 0.034 and rounded to one decimal: 30 gives 1.02, shown as 1,
    // 40 gives 1.36, shown as 1.4, and 200 gives 6.8. Both ends of a range are converted.
    EXPECT_TRUE(shows("1 oz-1.4 oz water\n6.8 oz milk"));
}

TEST_F(ItemDetailsTest, TheSeasonBadgeIsGreenFromItsFirstMonthToItsLast)
{
    // greenMonths has one character per month from January on. A start later than the end wraps
    // round the year, so 11 to 3 covers November to March.
    const struct {
        int start, end;
        QString text, greenMonths;
    } cases[] = {
        {5, 7, "IN SEASON: MAY - JULY", "....xxx....."},
        {11, 3, "IN SEASON: NOVEMBER - MARCH", "xxx.......xx"},
        {6, 6, "IN SEASON: JUNE - JUNE", ".....x......"},
        {1, 12, "IN SEASON: ALL YEAR", "xxxxxxxxxxxx"},
    };
    startAtMainMenu();
    InSeasonStamp stamp;
    for (const auto& season : cases) {
        QString green;
        for (int month = 1; month <= 12; ++month) {
            // The clock is moved before setSeason() is called, so that the color is worked out for
            // that month.
            Clock::setVirtualTime({QDate(2026, month, 15), QTime(12, 0)});
            stamp.setSeason(season.start, season.end);
            green += find<Quad>(&stamp)->color() == 0x9AE82A ? 'x' : '.';
        }
        EXPECT_EQ(green, season.greenMonths);
        EXPECT_EQ(texts(&stamp), QStringList{season.text});
    }
}

TEST_F(ItemDetailsTest, AMissingFileFallsBackOnceAndABrokenOneChangesNothing)
{
    startAtMainMenu();
    for (const auto& [kind, file] : {std::pair{FOODS, QString("food")}, {RECIPES, "recipe"}}) {
        const QString path = "data/ENGLISH/" + file + "_000%1.txt";
        // The JSON breaks off after a key, so the file exists but cannot be parsed.
        replacePackagedFile(path.arg(3), "{\"name\": ");
        openItem(kind, 2);
        const QStringList before = texts(body());
        // Loading within the open screen keeps the former item's texts. Opened anew below, the
        // screen has none to keep and stays empty.
        tapRelated(kind, 3);
        EXPECT_EQ(texts(body()), before);
        openItem(kind, 3);
        EXPECT_EQ(texts(body()), QStringList());

        // A missing file, unlike a broken one, is replaced by that of item 1. The header still
        // names item 3.
        removePackagedFile(path.arg(3));
        openItem(kind, 3);
        EXPECT_EQ(headerTitle(), item(kind, 3).name.toUpper());
        EXPECT_EQ(texts(body()).value(0), item(kind, 1).name);

        // With the file of item 1 gone too, there is nothing further to fall back on and the body
        // stays empty.
        removePackagedFile(path.arg(1));
        openItem(kind, 3);
        EXPECT_EQ(texts(body()), QStringList());
    }
}

TEST_F(ItemDetailsTest, AHeartMarksTheSelectedItemInRelatedLists)
{
    startAtMainMenu();
    const Texture mark = listSprite("food-list-icon-favorite-female");
    // The button is added to the scene and not to a details screen, so the same one serves while
    // the screens change.
    auto* heart = VexelScene::instance->add<FavoriteButton>(FOODS);
    heart->setPosition(400, 400);
    heart->setFavoriteState(false);

    for (const bool isFavorite : {true, false}) {
        // Opening food 3 makes it the selected item, which the button acts on. The first pass adds
        // it to the favorites and the second takes it out, and the related list of food 2 has to
        // follow both times.
        openItem(FOODS, 3);
        tap(heart);
        EXPECT_EQ(showsSprite(foodDetailSprite("food-details-heart-full-pink"), heart), isFavorite);
        EXPECT_EQ(stored("favorites_0001")["foods"].toArray().contains(3), isFavorite);
        openItem(FOODS, 2);
        EXPECT_EQ(showsSprite(mark), isFavorite);
    }
}

TEST_F(DetailsTest, TheWaitBandHoldsTheLongestNameInEveryLanguage)
{
    stageSize = {540, 960};
    for (const QString& language : kLanguages) {
        // Thirteen of a very wide letter make the name long, and a baby born today is too young
        // for item 1, so the band has to appear.
        startAtMainMenu({.language = language, .name = QString(13, 'W'), .birthday = startTime().date()});
        for (const QString& kind : {FOODS, RECIPES}) {
            openItem(kind, 1);
            ASSERT_TRUE(find<WaitBand>());
            const Label* text = find<Label>(find<WaitBand>());
            EXPECT_TRUE(find<Quad>(find<WaitBand>())->bounds().contains(text->bounds()))
                << text->text().toStdString();
        }
    }
}

TEST_F(DetailsTest, HoneyWaitsForTheFirstBirthdayItself)
{
    const int honey = 156;
    const auto isSafe = [&] {
        // The answer comes from the grouped list under the same kind of filter, not from the
        // details screen, so the two can be compared.
        for (const CatalogueGroup& group : DataManager::getGroupedFoodsList(Filter::SAFE_FOR_BABY)) {
            if (std::ranges::count(group.children, honey, &CatalogueItem::id) > 0)
                return true;
        }
        return false;
    };
    // Today is the day before the first birthday, and then the day itself.
    for (const auto& [birthday, waits] : {std::pair{QDate(2025, 3, 6), true}, {QDate(2025, 3, 5), false}}) {
        SCOPED_TRACE(birthday.toString(Qt::ISODate).toStdString());
        startAtMainMenu({.birthday = birthday});
        openItem(FOODS, honey);
        ASSERT_EQ(item(FOODS, honey).name, "Honey");
        // The band, the red circle and the filter for safe foods must change over on the same day.
        EXPECT_EQ(bool(find<WaitBand>()), waits);
        EXPECT_EQ(showsDetailSprite("food-details-big-red-circle"), waits);
        EXPECT_EQ(isSafe(), !waits);
    }
}

TEST_F(DetailsTest, EveryItemShowsItsOwnFileAndPictureInEveryLanguage)
{
    const auto expectShown = [this](const CatalogueItem& item, const QString& photo) {
        wait(32);
        SCOPED_TRACE(StateMachine::app_language.toStdString() + ' ' + photo.toStdString());
        EXPECT_EQ(texts(find<ExtendedScrollContainer>(screen())).value(0), item.name);
        // The source is compared by its ending because a path may stand before the file name.
        EXPECT_TRUE(std::ranges::any_of(all<ImageLoader>(screen()), [&](const ImageLoader* picture) {
            return picture->source().endsWith(photo) && picture->width() == stageSize.width();
        })) << "the picture is missing";
    };
    const auto visitAll = [&](const QString& kind, const CatalogueGroups& groups, const QString& photo,
                              const std::function<void()>& load) {
        // Without this check an empty catalogue would pass, as the loops below would have nothing
        // to visit.
        ASSERT_FALSE(groups.isEmpty());
        openItem(kind, 1);
        for (const CatalogueGroup& group : groups) {
            for (const CatalogueItem& each : group.children) {
                // The screen is opened once and then reloaded for each item. The selection must
                // come first, since the load functions take no argument and show the selected
                // item.
                SelectedItem::select(kind, each);
                load();
                // The id is padded to four digits, so item 7 of the foods is looked for as
                // food_0007.jpg.
                expectShown(each, photo.arg(each.id, 4, 10, QChar('0')));
            }
        }
    };

    for (const QString& language : kLanguages) {
        // The app starts anew in the language before the groups are fetched, so the names compared
        // are in that language.
        startAtMainMenu({.language = language});
        visitAll(FOODS, DataManager::getGroupedFoodsList(), "food_%1.jpg",
                 [this] { find<FoodDetailsScreen>()->loadFood(); });
        visitAll(RECIPES, DataManager::getGroupedRecipesList(), "recipe_%1.jpg",
                 [this] { find<RecipeDetailsScreen>()->loadRecipe(); });
    }
}

} // namespace
