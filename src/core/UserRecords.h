#pragma once

#include "core/MeasurementObject.h"
#include "core/ReviewObject.h"
#include "platform/io/LocalStore.h"

#include <QList>

/// The ids of the favourites, in the order of marking.
struct Favorites {
    QList<int> foods;
    QList<int> recipes;
};

/// In the order of first saving.
struct Reviews {
    QList<ReviewObject> foods;
    QList<ReviewObject> recipes;
};

/// In the order of saving, not of date.
struct Measurements {
    QList<MeasurementObject> weights;
    QList<MeasurementObject> heights;
};

/// The parent's own records in their three stores, behind `StateMachine`. Every change is written at once.
/// A stored entry that cannot be read is passed over, and stays in its file as it is.
///
/// A review or a measurement that cannot be written is not kept, and says so, for the parent to be told; the
/// records stay as the device holds them. Any other change that cannot be written is kept, and written with
/// the next write that succeeds.
class UserRecords {
public:
    UserRecords();

    Favorites favorites() const;
    Reviews reviews() const;
    Measurements measurements() const;

    void setFavorite(bool isFavorite, int id, const QString& kind);
    /// False when it could not be written.
    bool saveReview(const ReviewObject& review, const QString& kind);
    bool addMeasurement(const MeasurementObject& measurement);
    void removeMeasurement(const MeasurementObject& measurement);

    void traceMeasurements() const;

private:
    LocalStore favorites_so{"favorites_0001"};
    LocalStore reviews_so{"reviews_0001"};
    LocalStore measurements_so{"measurements_0001"};
};
