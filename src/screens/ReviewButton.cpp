/*
 * Keeps a review and the picture that stands for it. The constructor and later updates both go
 * through `setReviewState`.
 */
#include "screens/ReviewButton.h"

#include "ui/Theme.h"

namespace {

/// Empty for a taste that we do not know.
QString pictureOf(const ReviewObject& review)
{
    // The taste is the index: 1 gives "food-details-yum", while an index outside the list gives an
    // empty string. A bad reaction wins over any taste.
    static const QStringList kByTaste{"food-details-edit", "food-details-yum", "food-details-meh",
                                      "food-details-no"};
    return review.reaction == ReviewObject::REACTION_BAD ? "food-details-bad-reaction"
                                                         : kByTaste.value(review.review);
}

} // namespace

ReviewButton::ReviewButton(QString kind, const ReviewObject& review)
    : my_type(std::move(kind))
    , picture(add<ImageLoader>(Texture(), StateMachine::screen_scale))
{
    picture->setPadding(px(30));
    setReviewState(review);
}

void ReviewButton::setReviewState(const ReviewObject& review, const QString& kind)
{
    current_review = review;
    if (kind.size() > 1)
        my_type = kind;
    // Without a name, the picture shown before stays.
    if (const QString name = pictureOf(review); !name.isEmpty())
        picture->setSource(foodDetailSprite(name));
}
