/*
 * Keeps the favourites, reviews and measurements as JSON arrays in three local stores, two lists
 * in each. Reading turns a list into typed records and passes over entries that do not parse.
 * Changes work on a copy of the raw array instead, so entries that cannot be read stay where they
 * are. Saved reviews and new measurements go through `commit` and report its result, while
 * favourites and removals go through `keep` and report nothing.
 */
#include "core/UserRecords.h"

#include "core/BabyUtilities.h"
#include "core/DataManager.h"
#include "platform/device/DebugConsole.h"

#include <QJsonArray>

namespace {

const QString kFoods = QStringLiteral("foods");
const QString kRecipes = QStringLiteral("recipes");
const QString kWeights = QStringLiteral("weights");
const QString kHeights = QStringLiteral("heights");

// Any kind other than the foods constant means recipes.
QString listOf(const QString& kind)
{
    return kind == DataManager::SOURCE_TYPE_FOODS ? kFoods : kRecipes;
}

QString listOf(const MeasurementObject& measurement)
{
    return measurement.isWeight() ? kWeights : kHeights;
}

// `toArray` gives an empty array for a missing key or a value of another type, so damaged lists
// start afresh and sound ones are set back unchanged.
void ensureLists(LocalStore& store, const QStringList& keys)
{
    for (const QString& key : keys)
        store.setValue(key, store.value(key).toArray());
}

// The type is tested first because `toInt` would turn a text or a missing value into 0, which
// could pass for a real id.
std::optional<int> idFromJson(const QJsonValue& json)
{
    return json.isDouble() ? std::optional(json.toInt()) : std::nullopt;
}

// The list says what a record is. Were its own word taken, a damaged record could never be deleted.
std::optional<MeasurementObject> measurementIn(const QString& list, const QJsonValue& json)
{
    const auto record = MeasurementObject::fromJson(json);
    return record && listOf(*record) == list ? record : std::nullopt;
}

template <typename Record, typename Reader>
QList<Record> readList(const LocalStore& store, const QString& key, Reader read)
{
    QList<Record> records;
    for (const QJsonValue entry : store.value(key).toArray()) {
        if (const std::optional<Record> record = read(entry))
            records.append(*record);
    }
    return records;
}

// Hands `edit` a copy of the stored list and the place of its first entry that matches, and gives the copy.
template <typename Match, typename Edit>
QJsonArray editedList(const LocalStore& store, const QString& key, Match matches, Edit edit)
{
    QJsonArray list = store.value(key).toArray();
    // `find_if` gives `list.end()` when nothing matches, so each `edit` must test the place before
    // using it. The stored list stays as it was until the caller writes the copy.
    edit(list, std::find_if(list.begin(), list.end(), matches));
    return list;
}

// A change that the parent is not told about is kept, and written with the next write that succeeds.
void keep(LocalStore& store, const QString& key, const QJsonArray& list)
{
    store.setValue(key, list);
    store.flush();
}

} // namespace

UserRecords::UserRecords()
{
    ensureLists(favorites_so, {kFoods, kRecipes});
    ensureLists(reviews_so, {kFoods, kRecipes});
    ensureLists(measurements_so, {kWeights, kHeights});
}

Favorites UserRecords::favorites() const
{
    return {readList<int>(favorites_so, kFoods, idFromJson),
            readList<int>(favorites_so, kRecipes, idFromJson)};
}

Reviews UserRecords::reviews() const
{
    return {readList<ReviewObject>(reviews_so, kFoods, ReviewObject::fromJson),
            readList<ReviewObject>(reviews_so, kRecipes, ReviewObject::fromJson)};
}

Measurements UserRecords::measurements() const
{
    const auto read = [this](const QString& list) {
        return readList<MeasurementObject>(
            measurements_so, list, [&](const QJsonValue& entry) { return measurementIn(list, entry); });
    };
    return {read(kWeights), read(kHeights)};
}

void UserRecords::setFavorite(bool isFavorite, int id, const QString& kind)
{
    // An entry that is no number yields no id, and an empty optional never equals `id`.
    const auto isThisItem = [&](const QJsonValue& entry) { return idFromJson(entry) == id; };
    const QString key = listOf(kind);
    keep(favorites_so, key,
         editedList(favorites_so, key, isThisItem, [&](QJsonArray& list, QJsonArray::iterator found) {
             // Marking a favourite twice adds no second entry, and unmarking one that is absent
             // changes nothing.
             if (isFavorite && found == list.end())
                 list.append(id);
             else if (!isFavorite && found != list.end())
                 list.erase(found);
         }));
}

bool UserRecords::saveReview(const ReviewObject& review, const QString& kind)
{
    const auto isThisItem = [&](const QJsonValue& entry) {
        // An entry that is not an object has an undefined `item_id`, so it never matches and is
        // never overwritten.
        return idFromJson(entry["item_id"]) == review.item_id;
    };
    const QString key = listOf(kind);
    return reviews_so.commit(
        key, editedList(reviews_so, key, isThisItem, [&](QJsonArray& list, QJsonArray::iterator found) {
            if (found == list.end())
                list.append(review.toJson());
            else
                *found = review.toJson();
        }));
}

// Appends without looking for an equal record, so saving the same measurement twice stores it
// twice.
bool UserRecords::addMeasurement(const MeasurementObject& measurement)
{
    QJsonArray list = measurements_so.value(listOf(measurement)).toArray();
    list.append(measurement.toJson());
    return measurements_so.commit(listOf(measurement), list);
}

void UserRecords::removeMeasurement(const MeasurementObject& measurement)
{
    // The measurement's own type picks the list, so a weight is looked for only among the weights,
    // even if a height has the same `UID`.
    const QString key = listOf(measurement);
    const auto isThisRecord = [&](const QJsonValue& entry) {
        const auto stored = measurementIn(key, entry);
        return stored && stored->UID == measurement.UID;
    };
    keep(measurements_so, key,
         editedList(measurements_so, key, isThisRecord, [](QJsonArray& list, QJsonArray::iterator found) {
             if (found != list.end())
                 list.erase(found);
         }));
}

void UserRecords::traceMeasurements() const
{
    // The comma fold traces the fields one by one, in the order in which they are passed.
    const auto traceEach = [](const auto&... fields) { (trace(fields), ...); };
    const auto [weights, heights] = measurements();

    trace("LIST ALL WEIGHTS: ", weights.size());
    for (const MeasurementObject& each : weights) {
        traceEach(each.mes_type, each.unit_system, each.day, each.month, each.year);
        traceEach(BabyUtilities::numberText(each.weight_kg), each.weight_lb, each.weight_oz);
    }
    trace("----------");

    trace("LIST ALL HEIGHTS: ", heights.size());
    for (const MeasurementObject& each : heights) {
        traceEach(each.mes_type, each.unit_system, each.day, each.month, each.year);
        traceEach(each.height_cm, each.height_ft, each.height_in);
    }
    trace("----------");
}
