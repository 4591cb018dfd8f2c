/*
 * Gives the rest of the program one entry to its data: lists come from `Catalogue`, online
 * requests go to `OnlineContent`, and the user's favorites, reviews and measurements are kept
 * through `StateMachine`. Changes to favorites and reviews are also written to the item in memory,
 * so that lists built afterwards show them. Lists returned earlier are values and do not change.
 * Measurement changes are announced by an event instead.
 */
#include "core/DataManager.h"

#include "core/BabyUtilities.h"
#include "core/Catalogue.h"
#include "core/OnlineContent.h"
#include "core/StateMachine.h"
#include "net/loader/LocalCacheLoader.h"
#include "net/loader/LocalCacheNetStream.h"
#include "net/loader/LocalCacheURLLoader.h"
#include "net/loader/NetClassFactory.h"
#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"

namespace {

struct Services {
    Catalogue catalogue;
    OnlineContent online;
};

std::unique_ptr<Services> currentServices;

// Creates both services on first use. After `shutDown` the next call builds a new pair with empty
// lists, so `loadAllLocalData` has to run again before there is anything to show.
Services& services()
{
    if (!currentServices)
        currentServices = std::make_unique<Services>();
    return *currentServices;
}

CatalogueList& listOf(const QString& kind)
{
    return services().catalogue.listOf(kind);
}

} // namespace

void DataManager::initCachedLoading()
{
    const bool desktop = StateMachine::device_os == StateMachine::DESKTOP_IOS;
    // A runtime error while setting the directory is only logged; the caching loader kinds are
    // registered below all the same.
    try {
        LocalCacheSettings::setWorkingDirectory(desktop ? Device::installFolder() : Device::storageFolder());
    } catch (const std::runtime_error& error) {
        trace(error.what());
    }
    NetClassFactory::initialize(NetClassFactory::kind<LocalCacheLoader>,
                                NetClassFactory::kind<LocalCacheURLLoader>,
                                NetClassFactory::kind<LocalCacheNetStream>);
}

void DataManager::loadAllLocalData()
{
    services().catalogue.load();
}

CatalogueGroups DataManager::getGroupedFoodsList(int filter)
{
    // The age is read at each call, so a changed `baby_months` takes effect with the next list. It
    // matters only for the `SAFE_FOR_BABY` filter.
    return listOf(SOURCE_TYPE_FOODS).filtered(filter, StateMachine::baby_months);
}

CatalogueGroups DataManager::getGroupedRecipesList(int filter)
{
    return listOf(SOURCE_TYPE_RECIPES).filtered(filter, StateMachine::baby_months);
}

CatalogueGroups DataManager::searchForItems(const QString& term, const QString& kind)
{
    trace("search for: ", term);
    return listOf(kind).search(term);
}

QList<CatalogueItem> DataManager::getSpecificItems(const QList<int>& ids, const QString& kind)
{
    return listOf(kind).itemsWithIds(ids);
}

QList<CatalogueItem> DataManager::getSpecificItems(const QStringList& ids, const QString& kind)
{
    // Text that is not a number becomes 0: "12" looks up item 12, and "abc" looks up item 0.
    QList<int> numbers;
    for (const QString& id : ids)
        numbers.append(id.toInt());
    return getSpecificItems(numbers, kind);
}

bool DataManager::isItemFavorite(int id, const QString& kind)
{
    const CatalogueItem* item = listOf(kind).find(id);
    // An unknown id counts as not favorite, which is also the answer before the lists have loaded.
    return item && item->favorite;
}

void DataManager::setItemFavoriteStatus(bool isFavorite, int id, const QString& kind)
{
    trace("setItemFavoriteStatus to ", isFavorite);
    if (CatalogueItem* item = listOf(kind).find(id))
        item->favorite = isFavorite;
    // Runs even if the list holds no such item, for instance before loading. `Catalogue` takes the
    // favorites from `StateMachine` at the end of each load.
    StateMachine::updateFavoriteStatus(isFavorite, id, kind);
}

ReviewObject DataManager::getItemReview(int id, const QString& kind)
{
    trace("->DataManager  getItemReview");
    // Reads the reviews from `StateMachine` rather than from the item, so the answer does not
    // depend on a loaded catalogue. The local variable keeps them alive while the loop walks one
    // of its lists by reference.
    const Reviews reviews = StateMachine::getReviews();
    for (const ReviewObject& review : kind == SOURCE_TYPE_FOODS ? reviews.foods : reviews.recipes) {
        review.traceParameters();
        if (review.item_id == id)
            return review;
    }
    trace("THIS ITEM HAS NO REVIEW: ", "ReviewObject(", id, ")");
    // No review is not an error: the caller gets a default one that carries the id.
    return {.item_id = id};
}

bool DataManager::setItemReviewStatus(const ReviewObject& review, const QString& kind)
{
    trace("-> DataManeger: setItemReviewStatus");
    // Lists and filters show only what the device holds.
    if (!StateMachine::updateReviewStatus(review, kind))
        return false;
    // An item absent from the list changes nothing about the result, since the review has already
    // been stored.
    if (CatalogueItem* item = listOf(kind).find(review.item_id)) {
        item->review = review;
        trace("NOVI REVIEW pridodadan item-u ", review.item_id, ":");
    }
    return true;
}

bool DataManager::setBabyMeasurement(const MeasurementObject& measurement)
{
    trace("-> DataManager: SAVE ", measurement.isWeight() ? "WEIGHT" : "HEIGHT");
    trace("timestamp: ", BabyUtilities::numberText(measurement.timestamp));
    // The event follows only a successful save, so a listener that calls `getPrevBabyMeasurements`
    // asks after the change was made.
    if (!StateMachine::saveNewMeasurement(measurement))
        return false;
    dispatchEvent(DataManagerEvent(DataManagerEvent::MEASUREMENT_ADDED));
    return true;
}

void DataManager::deleteBabyMeasurement(const MeasurementObject& measurement)
{
    trace("DELETE BABY MEASUREMENT with UID: ", measurement.UID);
    // Deleting reports no result here, so the event goes out in every case, after the call.
    StateMachine::deleteMeasurement(measurement);
    dispatchEvent(DataManagerEvent(DataManagerEvent::MEASUREMENT_DELETED));
}

Measurements DataManager::getPrevBabyMeasurements()
{
    return StateMachine::getMeasurements();
}

// The number has no effect, as the request for the list takes no argument.
void DataManager::getOnlinePostList(int)
{
    services().online.getOnlinePostList();
}

void DataManager::getOnlinePost(int id)
{
    services().online.getOnlinePost(id);
}

void DataManager::loadSponsorBanner(const QString& address)
{
    services().online.loadSponsorBanner(address);
}

void DataManager::uploadUserInfo(const QString& name, const QString& sex, QDate birthday,
                                 const QString& email)
{
    services().online.uploadUserInfo(name, sex, birthday, email);
}

void DataManager::removeUserInfo(const QString& name, const QString& sex, QDate birthday,
                                 const QString& email)
{
    services().online.removeUserInfo(name, sex, birthday, email);
}

void DataManager::shutDown()
{
    // The services go first, and the catalogue's loaders with them, before the event hub, loader
    // kinds and cache settings are reset. The loaded flag has to fall too, because the lists it
    // vouches for are gone.
    currentServices.reset();
    disp.reset();
    local_data_loaded = false;
    sponsor_banner_bitmap = {};
    NetClassFactory::initialize();
    LocalCacheSettings::reset();
}
