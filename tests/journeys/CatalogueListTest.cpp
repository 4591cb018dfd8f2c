/*
 * Drives the food and recipe lists through the filter picker, the search pop-up, taps and drags,
 * then checks the rows, their sprites, the picker's text and the scroll position. Many tests begin
 * with openSmallFoodList(), which gives a catalogue of five foods; pick() and search() change what
 * is listed and names() reads it back. The chosen filter, the search term and the scroll position
 * can outlive a screen, so the order of steps within a test decides what the next list shows.
 */
#include "core/DataManager.h"
#include "driver/AppTest.h"
#include "popups/SearchPopup.h"
#include "styledcontrols/BabyGroupedList.h"
#include "styledcontrols/BabyHeader.h"
#include "styledcontrols/BabyPickerList.h"
#include "styledcontrols/CatalogueRow.h"
#include "styledcontrols/SimpleGroupHeaderRenderer.h"
#include "support/TestFiles.h"
#include "ui/BabyFooter.h"
#include "ui/ImageButton.h"
#include "ui/TextInputBox.h"
#include "ui/VexelScene.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

class CatalogueListTest : public AppTest {
protected:
    void openSmallFoodList()
    {
        // The directory is deleted when the method returns, so the files' contents are handed on,
        // not their paths. The replacement must come before the start for the app to find it.
        const QTemporaryDir fixture;
        writeFixtureCatalogue(fixture.path(), "ENGLISH");
        for (const QString path : {"data/ENGLISH/food-list.json", "data/ENGLISH/recipe-list.json"})
            replacePackagedFile(path, readFile(fixture.filePath(path)));
        startAtMainMenu();
        choose("FOODS");
    }

    void pick(const QString& row)
    {
        tap(find<BabyPickerList>());
        settle();
        // Of the pop-up's rows, only those in view exist.
        for (const int by : {700, -700}) {
            // The first turn pulls the rows down to reach earlier ones, the second pushes them up
            // to reach later ones. A row already in view needs no drag.
            if (!shows(row))
                drag({540, 900}, {0, double(by)});
            settle();
        }
        choose(row);
    }

    void search(const QString& term)
    {
        pick("Search by keyword");
        fillIn(find<TextInputBox>(), term);
        choose("SEARCH");
    }

    /// From the top down.
    std::vector<CatalogueRow*> rows() const
    {
        auto found = all<CatalogueRow>();
        // Rows are reused while scrolling, so the order in which they are found need not be their
        // order on the stage.
        std::ranges::sort(found, {}, &CatalogueRow::y);
        return found;
    }

    QStringList names() const
    {
        QStringList found;
        for (CatalogueRow* row : rows())
            found.append(texts(row).first());
        return found;
    }

    QString filterText() const { return find<BabyPickerList>()->label(); }
};

TEST_F(CatalogueListTest, EachFilterShowsItsFoods)
{
    // A month's filter also takes in the foods of earlier months. Češnjak, marked 8+, is in at 8
    // and still at 12, where Kiwi joins it, while Salt comes only with 15+.
    const QStringList everything{"Apple", "Kiwi", "Češnjak", "Carrot", "Salt"};
    const std::pair<QString, QStringList> filters[]{
        {"Safe for my baby", {"Apple", "Carrot"}},
        {"My favorites", {}},
        {"8 months", {"Apple", "Češnjak", "Carrot"}},
        {"15+ months", everything},
        {"12 months", {"Apple", "Kiwi", "Češnjak", "Carrot"}},
        {"All foods", everything},
    };
    openSmallFoodList();
    EXPECT_EQ(names(), everything);
    // The filters follow one another on the same screen, so the empty favorites also show that a
    // list can fill again afterwards.
    for (const auto& [row, foods] : filters) {
        pick(row);
        EXPECT_EQ(filterText(), row);
        EXPECT_EQ(names(), foods) << row.toStdString();
        EXPECT_EQ(find<ImageButton>(find<BabyHeader>())->image->stageBounds().center().y(), 70);
    }
}

TEST_F(CatalogueListTest, RowsShowTheAgeRuleAndTheReview)
{
    openSmallFoodList();
    EXPECT_TRUE(showsSprite(listSprite("list-circle-green"), rows()[0]));
    EXPECT_TRUE(showsSprite(listSprite("list-circle-red"), rows()[2]));
    EXPECT_TRUE(texts(rows()[2]).contains("8+"));

    ReviewObject review;
    review.review = ReviewObject::YUM;
    review.item_id = 1;
    DataManager::setItemReviewStatus(review, DataManager::SOURCE_TYPE_FOODS);
    // The object still holds YUM from the first food, so food 4 gets both a yum and a bad
    // reaction. Its row must then show the reaction's mark, and the food must stay out of the
    // favorites, which leaves Kiwi alone there.
    review.item_id = 4;
    review.reaction = ReviewObject::REACTION_BAD;
    DataManager::setItemReviewStatus(review, DataManager::SOURCE_TYPE_FOODS);
    pick("All foods");
    EXPECT_TRUE(showsSprite(listSprite("food-list-icon-reaction"), rows()[0]));
    EXPECT_TRUE(showsSprite(listSprite("food-list-icon-yum"), rows()[1]));
    pick("My favorites");
    EXPECT_EQ(names(), QStringList{"Kiwi"});
}

TEST_F(CatalogueListTest, ReusedRowsKeepNothingOfTheirEarlierItem)
{
    // Circles and marks repeat at different periods, so a renderer meets a different pair each time.
    const std::pair<ReviewObject, QString> marks[]{
        {{}, ""},
        {{.review = ReviewObject::YUM, .reaction = ReviewObject::REACTION_GOOD}, "food-list-icon-yum"},
        {{.day = 1, .year = 2026}, ""},
        {{.review = ReviewObject::MEH}, "food-list-icon-meh"},
        {{.review = ReviewObject::MEH, .reaction = ReviewObject::REACTION_BAD}, "food-list-icon-reaction"},
        {{.reaction = ReviewObject::REACTION_GOOD}, ""},
        {{.review = ReviewObject::YUCK}, "food-list-icon-no"},
    };
    const QMap<QString, std::pair<int, QString>> groupIcons{
        {"A", {5, "food-list-icon-milk"}},
        {"B", {9, "food-list-icon-fruit"}},
        {"C", {13, "recipe-list-icon-juice"}},
    };
    // The ages run 7, 8, 6 for foods 1, 2, 3 and then repeat. With seven marks, a pair of age and
    // mark returns only after 21 foods.
    const auto monthsOf = [](int id) { return 6 + id % 3; };
    QJsonArray groups;
    int foods = 0;
    for (const QString& name : groupIcons.keys()) {
        QJsonArray children;
        // The ids run on from group to group, giving 3 * 15 = 45 foods. They share one name, so a
        // row is told apart by its item_id.
        while (children.size() < 15) {
            const int id = ++foods;
            children.append(
                QJsonObject{{"id", id}, {"name", "Food"}, {"months", QString::number(monthsOf(id))}});
        }
        groups.append(QJsonObject{{"group", QJsonObject{{"type", groupIcons[name].first}, {"name", name}}},
                                  {"children", children}});
    }
    replacePackagedFile("data/ENGLISH/food-list.json", QJsonDocument(groups).toJson());
    startAtMainMenu();
    for (int id = 1; id <= foods; ++id) {
        // Food 8 takes marks[8 % 7], the yum, and food 7 takes marks[0], which is empty. An entry
        // without data is not stored. The reviews must be in place before the list is opened.
        ReviewObject review = marks[id % std::size(marks)].first;
        review.item_id = id;
        if (review.containsData())
            DataManager::setItemReviewStatus(review, DataManager::SOURCE_TYPE_FOODS);
    }
    choose("FOODS");

    QSet<int> seen;
    QSet<CatalogueRow*> renderers;
    for (int stroke = 0; stroke < 9; ++stroke) {
        for (CatalogueRow* row : rows()) {
            SCOPED_TRACE(row->item_id);
            seen.insert(row->item_id);
            renderers.insert(row);
            const int months = monthsOf(row->item_id);
            const QString& mark = marks[row->item_id % std::size(marks)].second;
            EXPECT_EQ(texts(row).last(), QString::number(months) + '+');
            EXPECT_TRUE(showsSprite(listSprite(months > 7 ? "list-circle-red" : "list-circle-green"), row));
            // The circle is one image and a mark is a second, so a mark left over from an earlier
            // item shows up in the count.
            EXPECT_EQ(all<Image>(row).size(), mark.isEmpty() ? 1u : 2u);
            EXPECT_TRUE(mark.isEmpty() || showsSprite(listSprite(mark), row));
        }
        for (auto* header : all<SimpleGroupHeaderRenderer>())
            EXPECT_TRUE(showsSprite(listSprite(groupIcons[texts(header).first()].second), header));
        drag({540, 1600}, {0, -900});
    }
    // The strokes must overlap enough to let no food slip by unread. Integer division makes the
    // limit 45 / 2 = 22, so at most 21 row objects may have served the 45 foods.
    EXPECT_EQ(seen.size(), foods);
    EXPECT_LT(renderers.size(), foods / 2);
}

TEST_F(CatalogueListTest, ARowOpensOnATapButNotOnADrag)
{
    // A recipe's row allows the finger less play than a food's.
    const std::tuple<const char*, QPointF, const char*> touches[]{
        {"FOOD_LIST", {39, 0}, "FOOD_DETAILS"},  {"FOOD_LIST", {40, 0}, "FOOD_LIST"},
        {"FOOD_LIST", {0, -30}, "FOOD_LIST"},    {"RECIPE_LIST", {19, 0}, "RECIPE_DETAILS"},
        {"RECIPE_LIST", {25, 0}, "RECIPE_LIST"},
    };
    startAtMainMenu();
    // The list is opened anew for each touch, since the one before may have ended on a details
    // screen. The distances lie on both sides of a limit: a food's row still opens after 39
    // sideways but not after 40.
    for (const auto& [list, by, reached] : touches) {
        open(list);
        drag(rows()[1]->stageBounds().center(), by);
        settle();
        EXPECT_EQ(screenID(), reached) << by.x() << ", " << by.y();
    }
}

TEST_F(CatalogueListTest, TheDropDownRemembersItsRowUntilTheCalendarResetsIt)
{
    openSmallFoodList();
    // The second text is what the picker shows on return. All foods and a search closed with Back
    // leave no filter behind, so both come back as the prompt.
    const std::pair<QString, QString> picks[]{
        {"Safe for my baby", "Safe for my baby"},
        {"All foods", "Choose a filter"},
        {"My favorites", "My favorites"},
        {"Search by keyword", "Choose a filter"},
        {"15+ months", "15+ months"},
        {"5 months", "5 months"},
    };
    for (const auto& [row, remembered] : picks) {
        pick(row);
        pressBack();
        settle();
        choose("FOODS");
        EXPECT_EQ(filterText(), remembered);
        EXPECT_FALSE(find<SearchPopup>());
    }

    // A QPointer turns null when its object is deleted, which tells whether the list survived. The
    // loop ended on 5 months, so the next pick repeats the current filter.
    const QPointer<BabyGroupedList> list = find<BabyGroupedList>();
    pick("5 months");
    EXPECT_TRUE(list) << "picking the same row again built a new list";

    choose(translated("KALENDAR"));
    choose("FOODS");
    EXPECT_EQ(filterText(), "Choose a filter");
    EXPECT_EQ(names().size(), 5);
}

TEST_F(CatalogueListTest, ASearchIsRetriedWithoutItsLastLetter)
{
    // A term that finds nothing is tried once more without its last letter: carrots becomes
    // carrot, and kx becomes k, which matches inside Češnjak too. carrotss becomes carrots, which
    // still finds nothing, and there is no second retry.
    const std::pair<QString, QStringList> searches[]{
        {"ČEŠ", {"Češnjak"}},        {"malus", {"Apple"}}, {"carrots", {"Carrot"}},
        {"kx", {"Kiwi", "Češnjak"}}, {"carrotss", {}},
    };
    openSmallFoodList();
    for (const auto& [term, foods] : searches) {
        search(term);
        EXPECT_FALSE(find<SearchPopup>());
        // The picker shows the term as typed, even where the shortened one made the match.
        EXPECT_EQ(filterText(), term);
        EXPECT_EQ(names(), foods) << term.toStdString();
    }
}

TEST_F(CatalogueListTest, ATermHoldsForBothListsUntilAnotherFilterIsPicked)
{
    openSmallFoodList();
    // No food matches, but the term is kept and then finds a recipe through the retry.
    search("breakfasts");
    EXPECT_EQ(names(), QStringList());
    choose(translated("KALENDAR"));
    choose("RECIPES");
    EXPECT_EQ(names(), QStringList{"Oat porridge"});
    EXPECT_EQ(filterText(), "breakfasts");

    // A filter picked on the recipes replaces the shared term for the foods as well.
    pick("10 months");
    choose("FOODS");
    EXPECT_EQ(names(), QStringList({"Apple", "Češnjak", "Carrot"}));
    EXPECT_EQ(filterText(), "10 months");
}

TEST_F(CatalogueListTest, ThePopupIgnoresOneLetterAndOutlivesItsScreen)
{
    openSmallFoodList();
    // One letter is too short to search with, so the pop-up stays open until the change of screen
    // closes it. Its text is kept and appears again over the other list.
    search("k");
    ASSERT_TRUE(find<SearchPopup>());
    choose(translated("KALENDAR"));
    EXPECT_FALSE(find<SearchPopup>());

    choose("RECIPES");
    pick("Search by keyword");
    EXPECT_EQ(find<TextInputBox>()->text(), "k");
    // Forty letters are typed to show that the box stops at 30.
    type(QString(40, 'k'));
    EXPECT_EQ(find<TextInputBox>()->text().size(), 30);
    pressBack();
    EXPECT_FALSE(find<SearchPopup>());
    settle();

    choose("FOODS");
    pick("Search by keyword");
    choose("CANCEL");
    EXPECT_FALSE(find<SearchPopup>());
    EXPECT_EQ(names().size(), 5);
}

TEST_F(CatalogueListTest, ComingBackRestoresTheFilterAndThePlace)
{
    startAtMainMenu();
    choose("FOODS");
    pick("9 months");
    drag({540, 1600}, {0, -1200});
    settle();
    ASSERT_EQ(screenID(), ScreenId::FOOD_LIST);
    EXPECT_FALSE(VexelScene::footer->isShown());
    const double place = find<BabyGroupedList>()->scrollPosition();
    const QStringList inView = names();
    // The id is read before the tap, since the row need not exist once the details are open.
    const int id = rows()[4]->item_id;

    tap(rows()[4]);
    settle();
    EXPECT_EQ(screenID(), ScreenId::FOOD_DETAILS);
    EXPECT_EQ(StateMachine::selected_food_id, id);
    pressBack();
    settle();
    EXPECT_EQ(filterText(), "9 months");
    // The place must come back exactly, while the footer, hidden by the drag, is shown again.
    EXPECT_EQ(find<BabyGroupedList>()->scrollPosition(), place);
    EXPECT_EQ(names(), inView);
    EXPECT_TRUE(VexelScene::footer->isShown());

    goBack();
    choose("RECIPES");
    // The kept place belongs to the foods, so the recipes begin at the top.
    EXPECT_EQ(find<BabyGroupedList>()->scrollPosition(), 0);
    drag({540, 1600}, {0, -1200});
    pick("My favorites");
    EXPECT_TRUE(VexelScene::footer->isShown());
}
