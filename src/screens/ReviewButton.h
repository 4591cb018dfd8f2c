#pragma once

#include "core/ReviewObject.h"
#include "ui/TouchableButton.h"

class ImageLoader;

/// Shows how the baby took a food or a recipe, and is tapped to record it.
class ReviewButton : public TouchableButton {
public:
    ReviewButton(QString kind, const ReviewObject& review);

    /// Without a kind, the button keeps the one it has.
    void setReviewState(const ReviewObject& review, const QString& kind = {});

    ReviewObject current_review;
    /// One of `DataManager`'s item kinds.
    QString my_type;

private:
    ImageLoader* picture;
};
