/*
 * Checks that measurements, reviews and favourites reach their stores, come back after a restart,
 * and stay consistent when a store is damaged or cannot be written. Changes go in through
 * DataManager, and results are read from DataManager, from StateMachine and from the files
 * themselves, since the three must agree. The last group repeats one scenario for three ways in
 * which the system can refuse a write. A start() between change and check makes sure that the
 * records come from disk.
 */
#include "support/LogicTest.h"
#include "support/RefusedWrites.h"

#include <QDir>
#include <QJsonArray>

#include <cmath>

using UserRecordsTest = LogicTest;

namespace {

// Gives every record the same date and timestamp, so two of them differ only by id and weight.
MeasurementObject weight(qint64 id, double kilograms)
{
    MeasurementObject record(id);
    record.mes_type = MeasurementObject::WEIGHT;
    record.unit_system = StateMachine::UNITS_METRIC;
    record.day = 3;
    record.month = 5;
    record.year = 2024;
    record.timestamp = 1717372800000;
    // Comes after the metric unit system is set and fills the pounds and ounces as well, so the
    // record is complete for comparison.
    record.setWeightMetric(kilograms);
    return record;
}

} // namespace

TEST(MeasurementObjectTest, FillsTheOtherUnits)
{
    MeasurementObject record;
    // 3.5 kg are 7.716 lb, and 0.716 lb are 11.5 oz, given as 11. 3.62 kg are 7 lb 15.7 oz, which
    // rounds to 16 oz and must carry over to 8 lb 0 oz.
    for (const auto& [kg, lb, oz] : {std::tuple(3.5, 7, 11), {3.62, 8, 0}, {0, 0, 0}}) {
        record.setWeightMetric(kg);
        EXPECT_EQ(std::pair(record.weight_lb, record.weight_oz), std::pair(lb, oz)) << kg;
    }
    // Kilograms are rounded to one decimal: 7 lb 11 oz are 3.487 kg, given as 3.5. An entry of 16
    // oz is not carried into the pounds, but counts in full, as 8 lb or 3.6 kg.
    for (const auto& [lb, oz, kg] : {std::tuple(7, 11, 3.5), {7, 0, 3.2}, {7, 16, 3.6}}) {
        record.setWeightAmerican(lb, oz);
        EXPECT_EQ(std::pair(record.weight_kg, record.weight_oz), std::pair(kg, oz));
    }
    // Centimetres lose their fraction, so 50.9 becomes 50, while inches are rounded: 60 cm are
    // 23.6 in, given as 24, or 2 ft 0 in.
    for (const auto& [cm, ft, in] : {std::tuple(50.9, 1, 8), {60, 2, 0}, {100, 3, 3}}) {
        record.setHeightMetric(cm);
        EXPECT_EQ(std::tuple(record.height_cm, record.height_ft, record.height_in),
                  std::tuple(int(cm), ft, in));
    }
    record.setHeightAmerican(1, 8);
    // 20 in are 50.8 cm; this direction rounds up to 51 instead of cutting the fraction off.
    EXPECT_EQ(record.height_cm, 51);

    // Zero is a value that was entered, whereas NaN stands for none. A weight far beyond the range
    // of an integer must still give positive pounds.
    EXPECT_TRUE(weight(1, 0).containsData());
    EXPECT_FALSE(weight(1, NAN).containsData());
    EXPECT_GT(weight(1, 1e300).weight_lb, 0);
}

TEST_F(UserRecordsTest, MeasurementsSurviveARestartAndADeleteTakesExactlyOne)
{
    // Above 2^53 a double cannot hold every integer, and near 2^60 these three neighbouring ids
    // would become one number. A store or a comparison that went through double would then delete
    // more than one record.
    const qint64 id = (1LL << 60) + 1;
    // Shares its id with a weight, so a delete has to respect the type as well.
    MeasurementObject height(id);
    height.mes_type = MeasurementObject::HEIGHT;
    height.setHeightAmerican(2, 1);
    start();
    for (const auto& each : {weight(id - 1, 6.8), weight(id, 7.25), height, weight(id + 1, 5)})
        DataManager::setBabyMeasurement(each);

    start();
    // The weight of 0 differs from the stored 7.25, so the record must be found without comparing
    // values. The second call finds nothing and must leave the rest alone.
    DataManager::deleteBabyMeasurement(weight(id, 0));
    DataManager::deleteBabyMeasurement(weight(id, 0));
    start();
    EXPECT_THAT(DataManager::getPrevBabyMeasurements().weights,
                ElementsAre(weight(id - 1, 6.8), weight(id + 1, 5)));
    EXPECT_THAT(DataManager::getPrevBabyMeasurements().heights, ElementsAre(height));
}

TEST_F(UserRecordsTest, AChangeIsAnnouncedOnceItIsOnDisk)
{
    start();
    // The listener counts the records in the file at the moment of the event, so an event sent
    // before the write would show the old number.
    QList<qsizetype> counts;
    for (const QString& type : {DataManagerEvent::MEASUREMENT_ADDED, DataManagerEvent::MEASUREMENT_DELETED}) {
        DataManager::addEventListener(
            type, &listener, [&] { counts << stored("measurements_0001")["weights"].toArray().size(); });
    }
    DataManager::setBabyMeasurement(weight(1, 5));
    DataManager::deleteBabyMeasurement(weight(2, 5));
    DataManager::deleteBabyMeasurement(weight(1, 5));
    DataManager::removeEventListener(DataManagerEvent::MEASUREMENT_ADDED, &listener);
    DataManager::setBabyMeasurement(weight(3, 5));
    // Adding record 1 gives 1. Deleting record 2, which does not exist, is announced too and still
    // finds 1. Deleting record 1 gives 0, and record 3 adds no entry because its listener is gone.
    EXPECT_THAT(counts, ElementsAre(1, 1, 0));
}

TEST_F(UserRecordsTest, ASecondReviewReplacesTheFirstInItsPlace)
{
    const ReviewObject other = {.item_id = 2, .review = 2};
    const ReviewObject recipe = {.item_id = 4, .reaction = 1};
    const ReviewObject second = {4, 3, 29, 1, 2024, 2};
    start();
    DataManager::setItemReviewStatus({.item_id = 4, .review = 1}, FOODS);
    DataManager::setItemReviewStatus(other, FOODS);
    DataManager::setItemReviewStatus(recipe, RECIPES);
    DataManager::setItemReviewStatus(second, FOODS);

    start();
    // The new review of food 4 stays ahead of food 2 instead of moving to the end, and the recipe
    // with the same id is untouched.
    EXPECT_THAT(StateMachine::getReviews().foods, ElementsAre(second, other));
    EXPECT_EQ(DataManager::getItemReview(4, RECIPES), recipe);
    // An item never reviewed is answered with an empty review that carries its id.
    EXPECT_EQ(DataManager::getItemReview(2, RECIPES), ReviewObject{.item_id = 2});
}

TEST_F(UserRecordsTest, SoundRecordsBesideDamagedOnesLoadAndSurviveAWrite)
{
    // Only the third entry is a sound measurement; the last has a proper type but text for its
    // weight.
    const QJsonArray weights = {
        "text", QJsonObject(), weight(1, 5).toJson(),
        QJsonObject{{"mes_type", "weight"}, {"timestamp", 0}, {"weight_kg", "heavy"}}};
    writeFile(storePath("measurements_0001"),
              QJsonDocument(QJsonObject{{"weights", weights}, {"heights", 3}}).toJson());
    // The last review has an unusable day but a valid id and rating, so it is kept with the day at
    // its default.
    writeFile(storePath("reviews_0001"),
              R"({"foods": [null, [1], {"item_id": 4, "review": 1, "day": "x"}]})");
    writeFile(storePath("favorites_0001"), R"({"foods": [{}, 4, "x"], "recipes": "none"})");

    start();
    DataManager::setBabyMeasurement(weight(2, 6));
    DataManager::setItemReviewStatus({.item_id = 2, .review = 3}, FOODS);
    // Marking food 2 twice must not list it twice, and food 7 is taken out again, which leaves 4
    // and 2.
    for (const int id : {2, 2, 7})
        DataManager::setItemFavoriteStatus(true, id, FOODS);
    DataManager::setItemFavoriteStatus(false, 7, FOODS);

    start();
    EXPECT_THAT(StateMachine::getMeasurements().weights, ElementsAre(weight(1, 5), weight(2, 6)));
    EXPECT_THAT(StateMachine::getMeasurements().heights, IsEmpty());
    EXPECT_THAT(StateMachine::getReviews().foods, ElementsAre(ReviewObject{4, 1}, ReviewObject{2, 3}));
    EXPECT_THAT(StateMachine::getFavorites().foods, ElementsAre(4, 2));
    // The four entries of the damaged file plus the new one: a write keeps entries it could not
    // read instead of discarding them.
    EXPECT_EQ(stored("measurements_0001")["weights"].toArray().size(), 5);
}

TEST_F(UserRecordsTest, AStoreThatCannotBeOpenedKeepsItsHistoryAndTakesNoSave)
{
    const ReviewObject review{.item_id = 4, .review = ReviewObject::YUM};
    start();
    DataManager::setItemReviewStatus(review, FOODS);
    DataManager::setBabyMeasurement(weight(1, 5));
    // Ends the run while the files can still be written, so that the history is complete on disk
    // before access is withdrawn.
    StateMachine::shutDown();

    // As a restore by another user leaves them.
    const QStringList refusing{"reviews_0001", "measurements_0001"};
    for (const QString& store : refusing)
        QFile::setPermissions(storePath(store), {});
    {
        // Lives for the whole refused run, including its shutdown, so that no late write can slip
        // through.
        const PermissionsApply permissions;
        start();
        EXPECT_THAT(StateMachine::getReviews().foods, IsEmpty());
        // The list looks empty, yet saving must be refused: a file written from it would replace
        // the history that could not be read.
        EXPECT_FALSE(DataManager::setItemReviewStatus({.item_id = 1, .review = ReviewObject::MEH}, FOODS));
        EXPECT_FALSE(DataManager::setBabyMeasurement(weight(2, 6)));
        StateMachine::shutDown();
    }
    for (const QString& store : refusing)
        QFile::setPermissions(storePath(store), QFile::ReadOwner | QFile::WriteOwner);

    start();
    // Neither the review of food 1 nor measurement 2 turns up later, so a refused save is dropped
    // and not merely postponed.
    EXPECT_THAT(StateMachine::getReviews().foods, ElementsAre(review));
    EXPECT_THAT(StateMachine::getMeasurements().weights, ElementsAre(weight(1, 5)));
    // A file that was only inaccessible must not be set aside under another name as if its content
    // were broken.
    EXPECT_THAT(QDir(storage).entryList({"*.unreadable-*"}), IsEmpty());
}

namespace {

/// How the device refuses to write the stores.
enum class Refusal { FileSizeLimit, ReadOnlyFolder, FullDisk };

// GoogleTest finds this function by the argument's type and uses the text in the names of the
// tests. The texts must stay in the order of the enumerators, since the value serves as the index.
void PrintTo(Refusal refusal, std::ostream* out)
{
    *out << std::array{"FileSizeLimit", "ReadOnlyFolder", "FullDisk"}[int(refusal)];
}

class RefusedSaveTest : public LogicTest, public testing::WithParamInterface<Refusal> {
protected:
    // Runs before the disk member is destroyed, so the stores are closed while their folder still
    // exists.
    ~RefusedSaveTest() override { StateMachine::shutDown(); }

    // The small disk has to be in place before start() opens the stores on it. GTEST_SKIP returns
    // at once, and GoogleTest then leaves out the test body too.
    void SetUp() override
    {
        if (GetParam() == Refusal::FullDisk) {
            disk = std::make_unique<SmallDisk>(storage);
            if (!disk->refusal().isEmpty())
                GTEST_SKIP() << disk->refusal().toStdString();
        }
        writeFixtureCatalogue(install, StateMachine::LANG_EN);
        start();
        completeSetup();
        // Loads the catalogue so that foods 1 and 4 exist as items, which reviewOfFood needs.
        DataManager::loadAllLocalData();
        finishLoads();
    }

    /// Until it is dropped.
    std::shared_ptr<void> refuseWrites()
    {
        // A shared_ptr<void> remembers how to destroy what it was made from, so one return type
        // serves all three cases. With a null pointer and a deleter it still runs the deleter when
        // dropped, which is how the full disk gets its space back.
        switch (GetParam()) {
        case Refusal::FileSizeLimit:
            return std::make_shared<FileSizeLimit>();
        case Refusal::ReadOnlyFolder:
            return std::make_shared<ReadOnlyFolder>(storage);
        case Refusal::FullDisk:
            disk->fill();
            return {nullptr, [this](void*) { disk->empty(); }};
        }
        return {};
    }

    static std::optional<ReviewObject> reviewOfFood(int id)
    {
        // Reads the review attached to the catalogue item, a second place that must be rolled back
        // along with the list in StateMachine. at(0) requires that the item exists.
        return DataManager::getSpecificItems(QList{id}, FOODS).at(0).review;
    }

    // Null unless the disk is the one to refuse.
    std::unique_ptr<SmallDisk> disk;
};

} // namespace

TEST_P(RefusedSaveTest, AReviewOrAMeasurementThatCannotBeWrittenSaysSoAndIsNotKept)
{
    const ReviewObject review{.item_id = 4, .review = ReviewObject::YUM};
    ASSERT_TRUE(DataManager::setItemReviewStatus(review, FOODS));
    ASSERT_TRUE(DataManager::setBabyMeasurement(weight(1, 5)));
    ASSERT_TRUE(DataManager::setBabyMeasurement(weight(3, 5)));
    const QByteArray reviewsFile = readFile(storePath("reviews_0001"));
    listenFor({DataManagerEvent::MEASUREMENT_ADDED, DataManagerEvent::MEASUREMENT_DELETED});
    {
        // Holds the refusal until the block ends, so every check after it runs with writing
        // possible again.
        const auto refusal = refuseWrites();
        // One call replaces a review and the next adds one, so the rollback has to restore the old
        // rating in the first case and leave nothing in the second.
        EXPECT_FALSE(DataManager::setItemReviewStatus({.item_id = 4, .review = ReviewObject::YUCK}, FOODS));
        EXPECT_FALSE(DataManager::setItemReviewStatus({.item_id = 1, .review = ReviewObject::MEH}, FOODS));
        // A delete is kept for the next write, as every other change is.
        DataManager::deleteBabyMeasurement(weight(3, 5));
        // Undoing this failed addition must not bring back record 3, deleted just before and also
        // not yet on disk.
        EXPECT_FALSE(DataManager::setBabyMeasurement(weight(2, 6)));
    }
    EXPECT_THAT(StateMachine::getReviews().foods, ElementsAre(review));
    EXPECT_EQ(reviewOfFood(4), review);
    EXPECT_EQ(reviewOfFood(1), std::nullopt);
    EXPECT_THAT(DataManager::getPrevBabyMeasurements().weights, ElementsAre(weight(1, 5)));
    // The delete is announced although its write was refused; the failed addition is not.
    EXPECT_THAT(heardTypes(), ElementsAre(DataManagerEvent::MEASUREMENT_DELETED));

    // The next write of any store writes the delete, and nothing of what failed.
    StateMachine::setUnitSystem(StateMachine::UNITS_AMERICAN);
    // Compared byte for byte: the reviews were rolled back, so there is nothing left to change in
    // their file.
    EXPECT_EQ(readFile(storePath("reviews_0001")), reviewsFile);
    EXPECT_EQ(stored("measurements_0001")["weights"], QJsonArray{weight(1, 5).toJson()});

    // The same saves succeed now, so a refusal does not leave the stores blocked for the rest of
    // the run.
    EXPECT_TRUE(DataManager::setItemReviewStatus({.item_id = 4, .review = ReviewObject::YUCK}, FOODS));
    EXPECT_TRUE(DataManager::setBabyMeasurement(weight(2, 6)));
    start();
    EXPECT_THAT(StateMachine::getReviews().foods, ElementsAre(ReviewObject{4, ReviewObject::YUCK}));
    EXPECT_THAT(StateMachine::getMeasurements().weights, ElementsAre(weight(1, 5), weight(2, 6)));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedSaveTest,
                         testing::Values(Refusal::FileSizeLimit, Refusal::ReadOnlyFolder, Refusal::FullDisk),
                         testing::PrintToStringParamName());
