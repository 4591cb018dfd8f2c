/*
 * Drives the review popup of the food and recipe pages with taps and typed dates, then compares
 * the page's sprite, the popup's controls and the stored reviews with what was entered. A test
 * goes from the main menu to an item, opens the popup there and leaves it with SAVE or CANCEL.
 * Where a write has to be refused, a FileSizeLimit lives in a block of its own, so that only the
 * tap inside it meets a full disk.
 */
#include "journeys/DetailsTest.h"
#include "popups/BigReviewBtn.h"
#include "popups/ReactionBtn.h"
#include "popups/ReviewPopup.h"
#include "support/RefusedWrites.h"
#include "ui/DateBoxes.h"

#include <QJsonArray>

namespace {

class ReviewTest : public DetailsTest {
protected:
    // The assertion leaves only this helper, so a test goes on even if the popup did not open.
    void openPopup()
    {
        tap(find<ReviewButton>());
        ASSERT_TRUE(find<ReviewPopup>());
    }

    // Tastes count from 1 and buttons from 0, so taste 2 taps the button at index 1.
    void chooseTaste(int taste) { tap(all<BigReviewBtn>().at(taste - 1)); }

    /// Day, month and year, with a slash between them.
    void typeDate(const QString& date)
    {
        // The text needs both slashes, because three parts are read. Empty parts count, so "//"
        // enters nothing in each box.
        for (int i = 0; i < 3; ++i)
            fillIn(all<TextInputBox>().at(i), date.split('/').at(i));
    }

    QString shownDate() const
    {
        const DateBoxes* boxes = find<DateBoxes>();
        return boxes->sq_day->text() + '/' + boxes->sq_month->text() + '/' + boxes->sq_year->text();
    }

    QJsonArray storedReviews(const QString& list) const { return stored("reviews_0001")[list].toArray(); }
};

TEST_F(ReviewTest, AFoodReviewedAsYumIsKeptAndFoundAmongTheLiked)
{
    startAtMainMenu();
    const CatalogueItem food = DataManager::getGroupedFoodsList().first().children.at(1);
    choose("FOODS");
    choose(food.name);
    openPopup();
    EXPECT_TRUE(shows("Mia tried this and said:"));
    // Each question is answered twice, and only the later answer may be stored.
    chooseTaste(ReviewObject::YUCK);
    chooseTaste(ReviewObject::YUM);
    typeDate("07/02/2026");
    tap("NOT GOOD");
    tap("GOOD");
    tap("SAVE");

    EXPECT_FALSE(find<ReviewPopup>());
    EXPECT_TRUE(showsDetailSprite("food-details-yum"));
    // The stored month counts from 0, so the typed 02 is expected as 1.
    const ReviewObject expected{food.id, ReviewObject::YUM, 7, 1, 2026, ReviewObject::REACTION_GOOD};
    EXPECT_EQ(storedReviews("foods"), QJsonArray{expected.toJson()});

    startAtMainMenu();
    choose("FOODS");
    choose("Choose a filter");
    choose("My favorites");
    choose(food.name);
    EXPECT_TRUE(showsDetailSprite("food-details-yum"));
    openPopup();
    // The date comes back as numbers, without the zeros that were typed.
    EXPECT_EQ(shownDate(), "7/2/2026");
    EXPECT_EQ(all<BigReviewBtn>().at(0)->image->color(), 0x9AE82Au);
    EXPECT_EQ(all<BigReviewBtn>().at(2)->image->color(), 0xCDCDCDu);
    EXPECT_EQ(find<Quad>(all<ReactionBtn>().at(0))->color(), 0x9AE82Au);
}

TEST_F(ReviewTest, OnlySaveAndCancelCloseThePopupAndCancelForgets)
{
    startAtMainMenu();
    openItem(RECIPES, 2);
    openPopup();
    chooseTaste(ReviewObject::MEH);
    typeDate("1/1/2026");
    // This point lies outside the popup's panel. Neither this tap nor the back key may close the
    // popup or leave the page.
    tap(QPointF(70, 70));
    pressBack();
    settle();
    EXPECT_EQ(screenID(), ScreenId::RECIPE_DETAILS);
    tap("CANCEL");
    EXPECT_TRUE(showsDetailSprite("food-details-edit"));

    // Saving an untouched popup stores nothing, which also shows that the cancelled taste and date
    // did not come back.
    openPopup();
    tap("SAVE");
    EXPECT_TRUE(storedReviews("recipes").isEmpty());

    openPopup();
    chooseTaste(ReviewObject::YUM);
    tap("NOT GOOD");
    tap("SAVE");
    EXPECT_TRUE(showsDetailSprite("food-details-bad-reaction"));
    EXPECT_EQ(storedReviews("recipes").size(), 1);
    EXPECT_TRUE(storedReviews("foods").isEmpty());
}

TEST_F(ReviewTest, AnInvalidDateIsDroppedAndTheRestIsSaved)
{
    // Pairs a typed date with the day expected in the store, where 0 means that the date was
    // dropped. The pairs at the edges show that 2009 to 2026 are the years accepted.
    const std::pair<QString, int> storedDays[] = {
        {"29/2/2024", 29}, {"31/2/2025", 0}, {"1/1/2009", 1},  {"31/12/2008", 0}, {"31/12/2026", 31},
        {"1/1/2027", 0},   {"0/1/2026", 0},  {"1/13/2025", 0}, {"1/1/26", 0},     {"/1/2026", 0},
    };
    startAtMainMenu();
    openItem(FOODS, 2);
    // All dates go to the same item, so a dropped date must also clear the one before it: after 29
    // is stored, 31/2/2025 has to leave 0.
    for (const auto& [date, day] : storedDays) {
        SCOPED_TRACE(date.toStdString());
        openPopup();
        chooseTaste(ReviewObject::MEH);
        typeDate(date);
        tap("SAVE");
        const ReviewObject review = DataManager::getItemReview(2, FOODS);
        EXPECT_EQ(review.review, ReviewObject::MEH);
        EXPECT_EQ(review.day, day);
        EXPECT_EQ(review.year != 0, day != 0);
    }
}

TEST_F(ReviewTest, EmptyingAStoredReviewEmptiesTheStoreToo)
{
    startAtMainMenu();
    openItem(FOODS, 2);
    // The second round empties the boxes filled by the first, and the reopened popup must show
    // them empty.
    for (const QString date : {"1/3/2026", "//"}) {
        openPopup();
        typeDate(date);
        tap("SAVE");
        openItem(FOODS, 2);
        openPopup();
        EXPECT_EQ(shownDate(), date);
        tap("CANCEL");
    }
}

TEST_F(ReviewTest, AReviewIsSavedEvenWhenItsScreenHasGone)
{
    startAtMainMenu();
    openItem(FOODS, 2);
    openPopup();
    chooseTaste(ReviewObject::YUCK);
    // The popup was opened for item 2, so its review must go there although item 3 is now on the
    // screen.
    openItem(FOODS, 3);
    tap("SAVE");

    EXPECT_FALSE(StateMachine::some_popup_open);
    EXPECT_EQ(DataManager::getItemReview(2, FOODS).review, ReviewObject::YUCK);
    EXPECT_FALSE(DataManager::getItemReview(3, FOODS).containsData());
}

TEST_F(ReviewTest, AReviewThatCannotBeWrittenKeepsThePopupOpenAndAllElseAsTheDeviceHoldsIt)
{
    const ReviewObject yum{.item_id = 2, .review = ReviewObject::YUM};
    startAtMainMenu();
    openItem(FOODS, 2);
    openPopup();
    chooseTaste(ReviewObject::YUM);
    tap("SAVE");
    const QJsonObject before = stored("reviews_0001");

    openPopup();
    chooseTaste(ReviewObject::YUCK);
    {
        // The limit ends with this block, so the later SAVE succeeds with the choice still held by
        // the popup.
        const FileSizeLimit fullDisk;
        tap("SAVE");
    }
    ASSERT_TRUE(find<ReviewPopup>());
    EXPECT_TRUE(shows("NOT SAVED ON THIS DEVICE."));
    EXPECT_EQ(all<BigReviewBtn>().at(2)->image->color(), 0xF57364u);
    // The page, the catalogue and the file must all still hold the earlier review, not the refused
    // one.
    EXPECT_TRUE(showsDetailSprite("food-details-yum"));
    EXPECT_EQ(item(FOODS, 2).review, yum);
    EXPECT_EQ(stored("reviews_0001"), before);

    tap("SAVE");
    EXPECT_FALSE(find<ReviewPopup>());
    EXPECT_TRUE(showsDetailSprite("food-details-no"));
    EXPECT_EQ(DataManager::getItemReview(2, FOODS).review, ReviewObject::YUCK);
    openPopup();
    EXPECT_FALSE(shows("NOT SAVED ON THIS DEVICE."));
}

TEST_F(ReviewTest, TheTitlesFollowTheProfileAndAllTextsFitInEveryLanguage)
{
    const QString name(13, 'W');
    const QRectF panel(75, 204, 930, 1180);
    // Croatian comes last because the two sentences checked after the loop are in Croatian.
    for (const QString& language :
         {StateMachine::LANG_EN, StateMachine::LANG_IT, StateMachine::LANG_BO, StateMachine::LANG_HR}) {
        startAtMainMenu({.language = language});
        openItem(FOODS, 1);
        openPopup();
        tap(translated("ODUSTANI"));
        // The popup has already been opened once under the old name, so its titles must be renewed
        // on the next opening.
        StateMachine::updateBabyInfo(StateMachine::baby_birthday, name, StateMachine::GENDER_MALE);
        openPopup();
        chooseTaste(ReviewObject::YUM);
        {
            // The refused save brings up the notice, so that its label is measured with the
            // others.
            const FileSizeLimit fullDisk;
            tap(translated("ZAPAMTI"));
        }
        ASSERT_TRUE(shows(translated("NIJE SPREMLJENO NA OVOM UREĐAJU.")));

        EXPECT_TRUE(showsSprite(listSprite("food-list-picker-list-button-male"), find<ReviewPopup>()));
        for (const Label* label : all<Label>(find<ReviewPopup>()))
            EXPECT_TRUE(panel.contains(label->stageBounds())) << label->text().toStdString();
    }
    EXPECT_TRUE(shows(name + " je ovo probao i rekao:"));
    EXPECT_TRUE(shows("Kako je " + name + " reagirao?"));
}

} // namespace
