/*
 * Loads small fixture catalogues through DataManager and checks filtering, marks, searching and
 * overlapping or failed loads. Results are written as strings of ids, in which brackets show the
 * groups and the order shows that of the catalogue. Loading is asynchronous, so a test has to let
 * the loads finish before it reads any lists.
 */
#include "support/LogicTest.h"

namespace {

QString ids(const QList<CatalogueItem>& items)
{
    QStringList numbers;
    for (const CatalogueItem& item : items)
        numbers << QString::number(item.id);
    return numbers.join(' ');
}

/// Such as "[4 1][2]".
QString ids(const CatalogueGroups& groups)
{
    QString text;
    // A group without items would show as "[]". None is expected in the tests, so a filter has to
    // drop the groups it empties.
    for (const CatalogueGroup& group : groups)
        text += '[' + ids(group.children) + ']';
    return text;
}

} // namespace

class CatalogueTest : public LogicTest {
protected:
    CatalogueTest()
    {
        for (const QString& language : {StateMachine::LANG_EN, StateMachine::LANG_HR, StateMachine::LANG_IT})
            writeFixtureCatalogue(install, language);
        start();
        completeSetup();
        // Listening begins after the setup, so the events counted in a test come from its own
        // loads.
        listenFor({DataManagerEvent::LOCAL_DATA_LOADED});
    }

    static void load(const QString& language = StateMachine::LANG_EN)
    {
        // The language is chosen first because the load reads the files of the current one.
        StateMachine::selectLanguage(language);
        DataManager::loadAllLocalData();
        finishLoads();
    }
};

TEST_F(CatalogueTest, FiltersByAge)
{
    const char* everything = "[4 1][2 12][7]";
    // From 5 to 14 a higher code only adds foods: 4 and 12 at 5, then 2 at 8 and 1 at 12. Codes 3
    // and 15 leave the whole list.
    const std::pair<int, const char*> cases[] = {{-1, everything},    {-4, everything},    {15, everything},
                                                 {3, everything},     {0, "[12]"},         {5, "[4][12]"},
                                                 {7, "[4][12]"},      {8, "[4][2 12]"},    {-3, "[4][12]"},
                                                 {12, "[4 1][2 12]"}, {14, "[4 1][2 12]"}, {-2, ""}};
    load();
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(ids(DataManager::getGroupedFoodsList(code)), expected) << code;

    EXPECT_EQ(ids(DataManager::getGroupedRecipesList(Filter::SAFE_FOR_BABY)), "[1]");
    // The age is read at the time of the call, so the recipe drops out without a new load.
    StateMachine::baby_months = 5;
    EXPECT_EQ(ids(DataManager::getGroupedRecipesList(Filter::SAFE_FOR_BABY)), "");
}

TEST_F(CatalogueTest, ReviewsAndFavouritesShowAtOnceAndFollowTheirItemsIntoAnotherLanguage)
{
    load();
    // A snapshot that later reviews must not change; its first item is food 4, which is reviewed
    // next.
    const CatalogueGroups before = DataManager::getGroupedFoodsList(5);
    DataManager::setItemReviewStatus({.item_id = 4, .review = 1}, FOODS);
    // Review 1 alone is not enough to be liked: reaction 2 keeps this food out, while food 7 with
    // reaction 1 stays in.
    DataManager::setItemReviewStatus({.item_id = 1, .review = 1, .reaction = 2}, FOODS);
    DataManager::setItemReviewStatus({.item_id = 2, .review = 2, .reaction = 1}, FOODS);
    DataManager::setItemReviewStatus({.item_id = 7, .review = 1, .reaction = 1}, FOODS);
    DataManager::setItemReviewStatus({.item_id = 3, .review = 1}, RECIPES);
    // Id 99 is in no catalogue and must be passed over, and the list comes out in catalogue order,
    // not in the order of marking.
    for (const int id : {99, 12, 1})
        DataManager::setItemFavoriteStatus(true, id, FOODS);
    EXPECT_FALSE(before[0].children[0].review);

    const auto expectMarks = [] {
        EXPECT_EQ(ids(DataManager::getGroupedFoodsList(Filter::LIKED)), "[4][7]");
        EXPECT_EQ(ids(DataManager::getGroupedRecipesList(Filter::LIKED)), "[3]");
        EXPECT_EQ(ids(DataManager::getGroupedFoodsList(Filter::FAVORITES)), "[1][12]");
        EXPECT_TRUE(DataManager::isItemFavorite(1, FOODS));
        EXPECT_FALSE(DataManager::isItemFavorite(1, RECIPES));
    };
    expectMarks();
    // The same marks must hold after a restart and in another language, so they are stored by id
    // and apart from the catalogue.
    start();
    load(StateMachine::LANG_HR);
    expectMarks();
}

TEST_F(CatalogueTest, SearchesInAnyLetterCaseButKeepsAccents)
{
    // Case folding covers accented capitals, but a plain c does not find č. The term is not
    // trimmed, so " apple" finds nothing, and an empty one returns everything.
    const std::tuple<const char*, QString, const char*> cases[] = {
        {"ČEŠNJAK", FOODS, "[2]"},    {"cesnjak", FOODS, ""},   {"SA", FOODS, "[2][7]"},
        {" apple", FOODS, ""},        {"breakfast", FOODS, ""}, {"breakfast", RECIPES, "[1]"},
        {"", FOODS, "[4 1][2 12][7]"}};
    load();
    for (const auto& [term, kind, expected] : cases)
        EXPECT_EQ(ids(DataManager::searchForItems(term, kind)), expected) << term;
}

TEST_F(CatalogueTest, RelatedItemsComeInCatalogueOrder)
{
    load();
    // An id that is asked for twice comes back twice, while empty, non-numeric and unknown ones
    // are skipped.
    EXPECT_EQ(ids(DataManager::getSpecificItems(QStringList{"12", "1", "", "x", "99", "4", "12"}, FOODS)),
              "4 1 12 12");
}

TEST_F(CatalogueTest, OfOverlappingLoadsTheLatestWins)
{
    // The second tap comes between the first load's two files.
    Timer tap;
    DataManager::loadAllLocalData();
    // A delay of 0 still waits for the event loop, which first runs in finishLoads, after the
    // first load has begun.
    tap.start(0, [] {
        StateMachine::selectLanguage(StateMachine::LANG_IT);
        DataManager::loadAllLocalData();
    });
    finishLoads();

    // The overtaken load must send no event of its own, and neither list may come from it.
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(DataManager::getGroupedFoodsList().at(0).group.name, "FRUIT ITALIANO");
    EXPECT_EQ(DataManager::getGroupedRecipesList().at(0).group.name, "PORRIDGES ITALIANO");
}

TEST_F(CatalogueTest, AMissingOrBrokenListEndsTheLoadInSilence)
{
    // No fixture is written for this language, so its files are missing.
    load(StateMachine::LANG_BO);
    EXPECT_FALSE(DataManager::local_data_loaded);

    load();
    writeFile(install + "/data/HRVATSKI/food-list.json", "[{");
    load(StateMachine::LANG_HR);
    // The one event belongs to the English load. The broken file adds none, and the English lists
    // stay in use.
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(DataManager::local_data_loaded);
    EXPECT_EQ(DataManager::getGroupedFoodsList().at(0).group.name, "FRUIT ENGLISH");
}
