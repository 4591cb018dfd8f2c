#pragma once

#include "platform/display/Sprite.h"

class BabyButton;
class BigReviewBtn;
class DateBoxes;
class Label;
class ReactionBtn;
class ReviewButton;
struct ReviewObject;

/// The panel on which the parent records how the baby took the selected item: the taste, the day it was
/// first tried and the reaction.
class ReviewPopup : public Sprite {
public:
    /// Made on first use; the stage keeps it. Each call starts again from that button's review.
    static ReviewPopup* getInstance(ReviewButton* button);

    ReviewPopup();

private:
    BigReviewBtn* addTaste(const QString& sprite, int taste, double x);
    ReactionBtn* addReaction(int reaction, double x);
    void addLines();
    void addTexts();
    BabyButton* addButton(const QString& key, double x, void (ReviewPopup::*action)());
    Label* addTitle(double y);
    void setTitle(Label* label, const QString& text);

    void showCurrentReview();
    void chooseTaste(int taste);
    void chooseReaction(int reaction);
    ReviewObject enteredReview() const;
    void saveReview();
    void cancelReview();

    static inline QPointer<ReviewPopup> instance;

    QPointer<ReviewButton> review_btn;
    /// The item under review, noted at the opening so that the review is saved even if its screen has gone.
    QString itemKind;
    int itemId = 0;
    int review_state = 0;
    int alergic_reaction = 0;

    const int panelWidth;
    /// Holds all but the veil.
    Sprite* panel;
    Label* first_label;
    BigReviewBtn* yes_btn;
    BigReviewBtn* meh_btn;
    BigReviewBtn* no_btn;
    DateBoxes* date_boxes;
    Label* reaction_title_label;
    ReactionBtn* reaction_good_btn;
    ReactionBtn* reaction_bad_btn;
    BabyButton* save_button;
    BabyButton* cancel_button;
    /// Shown after a save that the device could not write.
    Label* not_saved_label;
};
