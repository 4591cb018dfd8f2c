#pragma once

#include "core/CatalogueGroup.h"
#include "core/EventHub.h"
#include "core/Filter.h"
#include "core/UserRecords.h"
#include "events/DataManagerEvent.h"

#include <QDate>
#include <QImage>
#include <QStringList>

/// Where the screens get their content: the catalogue, the parent's records and the news. What arrives
/// later or changes is announced on its hub as a `DataManagerEvent`.
class DataManager : public EventHub<DataManagerEvent> {
public:
    /// The item kinds. Any text but the first means the recipes.
    static inline const QString SOURCE_TYPE_FOODS = QStringLiteral("ITEM_TYPE_FOODS");
    static inline const QString SOURCE_TYPE_RECIPES = QStringLiteral("ITEM_TYPE_RECIPES");

    /// Sets the download cache's folder and has the loader factory hand out the caching loaders.
    static void initCachedLoading();

    /// Loads the catalogue of the current language, then announces `LOCAL_DATA_LOADED`.
    static void loadAllLocalData();
    /// These two take a `Filter` code or a month.
    static CatalogueGroups getGroupedFoodsList(int filter = Filter::EVERYTHING);
    static CatalogueGroups getGroupedRecipesList(int filter = Filter::EVERYTHING);
    /// The items whose texts hold the term, in any letter case.
    static CatalogueGroups searchForItems(const QString& term, const QString& kind);
    /// In catalogue order, whatever the order of the ids.
    static QList<CatalogueItem> getSpecificItems(const QList<int>& ids, const QString& kind);
    static QList<CatalogueItem> getSpecificItems(const QStringList& ids, const QString& kind);

    static bool isItemFavorite(int id, const QString& kind);
    static void setItemFavoriteStatus(bool isFavorite, int id, const QString& kind);
    /// The stored review, or an empty one with that id. Needs no catalogue.
    static ReviewObject getItemReview(int id, const QString& kind);
    /// Writes the review, then puts it on its item. False when it could not be written: nothing changes.
    static bool setItemReviewStatus(const ReviewObject& review, const QString& kind);

    /// These two write the store, then announce `MEASUREMENT_ADDED` or `MEASUREMENT_DELETED`. A measurement
    /// that could not be written gives false, changes nothing and is not announced; a delete that could not
    /// be written is written with the next write that succeeds.
    static bool setBabyMeasurement(const MeasurementObject& measurement);
    static void deleteBabyMeasurement(const MeasurementObject& measurement);
    static Measurements getPrevBabyMeasurements();

    /// Announces `POST_LIST_LOADED` or `LOADING_ERROR`. A list up to 15 minutes old is announced again
    /// within this call. The blog is always asked for its first page.
    static void getOnlinePostList(int page = 1);
    /// Announces `POST_LOADED`, or nothing.
    static void getOnlinePost(int id);
    /// Announces `SPONSOR_BANNER_LOADED` or `LOADING_ERROR`.
    static void loadSponsorBanner(const QString& address);
    static void uploadUserInfo(const QString& name, const QString& sex, QDate birthday, const QString& email);
    static void removeUserInfo(const QString& name, const QString& sex, QDate birthday, const QString& email);

    /// True from the first completed catalogue load on.
    static inline bool local_data_loaded = false;
    static inline QImage sponsor_banner_bitmap;

private:
    friend class StateMachine;

    static void shutDown();
};
