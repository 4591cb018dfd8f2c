#include "core/DataManager.h"
#include "driver/AppTest.h"
#include "popups/SearchPopup.h"
#include "styledcontrols/BabyGroupedList.h"
#include "styledcontrols/BabyHeader.h"
#include "styledcontrols/BabyPickerList.h"
#include "styledcontrols/CatalogueRow.h"
#include "support/TestFiles.h"
#include "ui/BabyFooter.h"
#include "ui/ImageButton.h"
#include "ui/TextInputBox.h"
#include "ui/VexelScene.h"

class CatalogueLists : public AppTest {
protected:
    void openSmallFoodList()
    {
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

TEST_F(CatalogueLists, EachFilterShowsItsFoods)
{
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
    for (const auto& [row, foods] : filters) {
        pick(row);
        EXPECT_EQ(filterText(), row);
        EXPECT_EQ(names(), foods) << row.toStdString();
        EXPECT_EQ(find<ImageButton>(find<BabyHeader>())->image->stageBounds().center().y(), 70);
    }
}

TEST_F(CatalogueLists, RowsShowTheAgeRuleAndTheReview)
{
    openSmallFoodList();
    EXPECT_TRUE(showsSprite(listSprite("list-circle-green"), rows()[0]));
    EXPECT_TRUE(showsSprite(listSprite("list-circle-red"), rows()[2]));
    EXPECT_TRUE(texts(rows()[2]).contains("8+"));

    ReviewObject review;
    review.review = ReviewObject::YUM;
    review.item_id = 1;
    DataManager::setItemReviewStatus(review, DataManager::SOURCE_TYPE_FOODS);
    review.item_id = 4;
    review.reaction = ReviewObject::REACTION_BAD;
    DataManager::setItemReviewStatus(review, DataManager::SOURCE_TYPE_FOODS);
    pick("All foods");
    EXPECT_TRUE(showsSprite(listSprite("food-list-icon-reaction"), rows()[0]));
    EXPECT_TRUE(showsSprite(listSprite("food-list-icon-yum"), rows()[1]));
    pick("My favorites");
    EXPECT_EQ(names(), QStringList{"Kiwi"});
}

TEST_F(CatalogueLists, ASearchIsRetriedWithoutItsLastLetter)
{
    const std::pair<QString, QStringList> searches[]{
        {"ČEŠ", {"Češnjak"}},        {"malus", {"Apple"}}, {"carrots", {"Carrot"}},
        {"kx", {"Kiwi", "Češnjak"}}, {"carrotss", {}},
    };
    openSmallFoodList();
    for (const auto& [term, foods] : searches) {
        search(term);
        EXPECT_FALSE(find<SearchPopup>());
        EXPECT_EQ(filterText(), term);
        EXPECT_EQ(names(), foods) << term.toStdString();
    }
}

TEST_F(CatalogueLists, ATermHoldsForBothListsUntilAnotherFilterIsPicked)
{
    openSmallFoodList();
    search("breakfasts");
    EXPECT_EQ(names(), QStringList());
    choose(translated("KALENDAR"));
    choose("RECIPES");
    EXPECT_EQ(names(), QStringList{"Oat porridge"});
    EXPECT_EQ(filterText(), "breakfasts");

    pick("10 months");
    choose("FOODS");
    EXPECT_EQ(names(), QStringList({"Apple", "Češnjak", "Carrot"}));
    EXPECT_EQ(filterText(), "10 months");
}

TEST_F(CatalogueLists, ThePopupIgnoresOneLetterAndOutlivesItsScreen)
{
    openSmallFoodList();
    search("k");
    ASSERT_TRUE(find<SearchPopup>());
    choose(translated("KALENDAR"));
    EXPECT_FALSE(find<SearchPopup>());

    choose("RECIPES");
    pick("Search by keyword");
    EXPECT_EQ(find<TextInputBox>()->text(), "k");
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

TEST_F(CatalogueLists, ComingBackRestoresTheFilterAndThePlace)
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
    const int id = rows()[4]->item_id;

    tap(rows()[4]);
    settle();
    EXPECT_EQ(screenID(), ScreenId::FOOD_DETAILS);
    EXPECT_EQ(StateMachine::selected_food_id, id);
    pressBack();
    settle();
    EXPECT_EQ(filterText(), "9 months");
    EXPECT_EQ(find<BabyGroupedList>()->scrollPosition(), place);
    EXPECT_EQ(names(), inView);
    EXPECT_TRUE(VexelScene::footer->isShown());

    goBack();
    choose("RECIPES");
    EXPECT_EQ(find<BabyGroupedList>()->scrollPosition(), 0);
    drag({540, 1600}, {0, -1200});
    pick("My favorites");
    EXPECT_TRUE(VexelScene::footer->isShown());
}
