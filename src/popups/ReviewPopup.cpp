/*
 * Shows one review for editing and writes it back. `getInstance` loads the button's review into
 * the widgets, the choice methods keep `review_state` and `alergic_reaction` in step with what is
 * lit, and `enteredReview` gathers those two and the date boxes into a new review. Saving stores
 * that first, then updates the button, then hides the popup. Nothing reaches the store or the
 * button before that, so cancelling only has to hide.
 */
#include "popups/ReviewPopup.h"

#include "core/SelectedItem.h"
#include "platform/display/Stage.h"
#include "popups/BigReviewBtn.h"
#include "popups/ReactionBtn.h"
#include "screens/ReviewButton.h"
#include "ui/BabyButton.h"
#include "ui/DateBoxes.h"
#include "ui/Theme.h"
#include "ui/VexelScene.h"

namespace {

// The lines across the panel, each named after what lies below it.
constexpr double kDateLine = 380;
// The space between neighbouring lines sets the sizes too: the reaction tiles fill the 240 units
// from 740 to 980.
constexpr double kReactionTitleLine = 630;
constexpr double kReactionsLine = 740;
constexpr double kButtonsLine = 980;

} // namespace

ReviewPopup* ReviewPopup::getInstance(ReviewButton* button)
{
    if (!instance)
        instance = Stage::current()->make<ReviewPopup>();
    // The button must not be null, since `showCurrentReview` reads its kind and review at once. It
    // has to be set before that call.
    instance->review_btn = button;
    instance->showCurrentReview();
    return instance;
}

ReviewPopup::ReviewPopup()
    : panelWidth(int(StateMachine::screen_width - scaled(150)))
{
    addVeil(this, kBlack);
    panel = add<Sprite>();
    panel->setPosition(px(75), px(204));
    auto* background = panel->add<Scale9Image>(popupPanelSkin());
    background->setSize(panelWidth, px(1180));
    background->setTouchable(false);

    const int middle = panelWidth / 2;
    yes_btn = addTaste("food-details-yum-big", ReviewObject::YUM, px(125));
    meh_btn = addTaste("food-details-meh-big", ReviewObject::MEH, px(385));
    no_btn = addTaste("food-details-no-big", ReviewObject::YUCK, px(640));
    // The good tile starts at 1 and the bad one at the middle, where `addLines` draws the vertical
    // line between them.
    reaction_good_btn = addReaction(ReviewObject::REACTION_GOOD, 1);
    reaction_bad_btn = addReaction(ReviewObject::REACTION_BAD, middle);
    addLines();
    addTexts();

    date_boxes = panel->add<DateBoxes>(190, 20);
    date_boxes->setPosition(px(240), px(kDateLine) + px(108));

    // The buttons come before the failure notice, whose height on the panel is worked out from
    // `save_button`.
    save_button = addButton("ZAPAMTI", middle + px(50), &ReviewPopup::saveReview);
    cancel_button = addButton("ODUSTANI", px(40), &ReviewPopup::cancelReview);

    // Midway between the reactions and the buttons.
    not_saved_label = panel->add<Label>(bold(32, kWarningRed));
    setTitle(not_saved_label, translated("NIJE SPREMLJENO NA OVOM UREĐAJU."));
    not_saved_label->setY(int((px(kButtonsLine) + save_button->y() - not_saved_label->height()) / 2));
    not_saved_label->setVisible(false);
}

BigReviewBtn* ReviewPopup::addTaste(const QString& sprite, int taste, double x)
{
    auto* choice = panel->add<BigReviewBtn>(listSprite(sprite), taste);
    choice->setPosition(x, px(130));
    // The taste is captured by value, so each face reports its own. The tap goes through
    // `chooseTaste`, the same way as a stored review, which also greys the other two.
    choice->addEventListener(Event::SELECT, this, [this, taste] { chooseTaste(taste); });
    return choice;
}

ReactionBtn* ReviewPopup::addReaction(int reaction, double x)
{
    // The height is the distance between two lines already converted to pixels, so the tile ends
    // exactly where the buttons line lies.
    auto* choice = panel->add<ReactionBtn>(panelWidth / 2, px(kButtonsLine) - px(kReactionsLine),
                                           reaction == ReviewObject::REACTION_BAD);
    choice->setPosition(x, px(kReactionsLine));
    choice->addEventListener(Event::SELECT, this, [this, reaction] { chooseReaction(reaction); });
    return choice;
}

void ReviewPopup::addLines()
{
    // Each line is two pixels shorter than the panel and starts at 1, which leaves one pixel free
    // at both ends.
    for (const double y : {kDateLine, kReactionTitleLine, kReactionsLine, kButtonsLine})
        addHorizontalLine(panel, panelWidth - 2)->setPosition(1, px(y));
    addVerticalLine(panel, px(kButtonsLine) - px(kReactionsLine))
        ->setPosition(panelWidth / 2, px(kReactionsLine));
}

void ReviewPopup::addTexts()
{
    // This label and the reaction title are kept in members because their text holds the baby's
    // name and is set at every opening. The other texts are fixed here.
    first_label = addTitle(px(42));
    for (const auto& [key, x] : {std::pair{"MLJAC!", 132}, {"HMM...", 410}, {"BLJAK!", 655}})
        panel->add<Label>(bold(36), translated(key))->setPosition(px(x), px(294));
    setTitle(addTitle(px(kDateLine) + px(36)), translated("Datum prve probe:"));
    reaction_title_label = addTitle(px(kReactionTitleLine) + px(36));
}

BabyButton* ReviewPopup::addButton(const QString& key, double x, void (ReviewPopup::*action)())
{
    auto* button = panel->add<BabyButton>(translated(key), 380);
    button->setPosition(x, px(kButtonsLine) + px(60));
    button->addEventListener(Event::TRIGGERED, this, action);
    return button;
}

Label* ReviewPopup::addTitle(double y)
{
    auto* label = panel->add<Label>(bold(36));
    label->setY(y);
    return label;
}

void ReviewPopup::setTitle(Label* label, const QString& text)
{
    label->setText(text);
    label->setX(centredX(label, panelWidth));
}

void ReviewPopup::showCurrentReview()
{
    // The kind is read first because the id is looked up by it. From here on saving uses these two
    // copies and not the button.
    itemKind = review_btn->my_type;
    itemId = SelectedItem::id(itemKind);

    const ReviewObject& review = review_btn->current_review;
    chooseTaste(review.review);
    chooseReaction(review.reaction);
    // A day of 0 means that the review has no date, and the boxes are then emptied so that the
    // previous item's date does not remain. Stored months count from 0, so a stored 2 is shown as
    // 3.
    if (review.day > 0)
        date_boxes->setTexts(QString::number(review.day), QString::number(review.month + 1),
                             QString::number(review.year));
    else
        date_boxes->setTexts({}, {}, {});

    const QString& name = StateMachine::baby_name;
    // The sentences differ by gender in the words around the name as well as in the verb, so whole
    // variants are chosen.
    setTitle(first_label,
             name + translated(isGirl() ? " je ovo probala i rekla:" : " je ovo probao i rekao:"));
    setTitle(reaction_title_label,
             isGirl() ? translated("Kako je f") + name + translated(" reagirala?")
                      : translated("Kako je m") + name + translated(" reagirao?"));
    save_button->updateSkin();
    cancel_button->updateSkin();
    not_saved_label->setVisible(false);
}

void ReviewPopup::chooseTaste(int taste)
{
    // A value that matches no face leaves all three grey, which is how a review without a taste
    // appears.
    review_state = taste;
    for (BigReviewBtn* choice : {yes_btn, meh_btn, no_btn})
        choice->setState(choice->type == taste);
}

void ReviewPopup::chooseReaction(int reaction)
{
    alergic_reaction = reaction;
    // Both tiles are reset first, so at most one is lit; a value that is neither good nor bad
    // leaves both unlit.
    reaction_good_btn->deactivate();
    reaction_bad_btn->deactivate();
    if (reaction == ReviewObject::REACTION_GOOD)
        reaction_good_btn->activate();
    else if (reaction == ReviewObject::REACTION_BAD)
        reaction_bad_btn->activate();
}

ReviewObject ReviewPopup::enteredReview() const
{
    ReviewObject review{.item_id = itemId, .review = review_state, .reaction = alergic_reaction};
    // An invalid or missing date does not stop the save: taste and reaction are kept, and the date
    // fields stay at their defaults. A valid 5 March becomes day 5 and month 2.
    if (const QDate date = date_boxes->recentDate(); date.isValid()) {
        review.day = date.day();
        review.month = date.month() - 1;
        review.year = date.year();
    }
    return review;
}

void ReviewPopup::saveReview()
{
    const ReviewObject review = enteredReview();
    // An empty review is worth storing only in place of one that would otherwise come back. One that the
    // device could not write leaves the popup open with the choices made, and the button as it was.
    const bool worthStoring =
        review.containsData() || DataManager::getItemReview(itemId, itemKind).containsData();
    // When there is nothing to store and nothing to replace, the write is skipped and the popup
    // closes as after a success. Clearing an existing review does write, and can therefore fail.
    if (worthStoring && !DataManager::setItemReviewStatus(review, itemKind)) {
        not_saved_label->setVisible(true);
        return;
    }
    // Null if the button was destroyed while the popup was open; the review is already stored by
    // then.
    if (review_btn)
        review_btn->setReviewState(review);
    VexelScene::instance->hideReviewPopup();
}

void ReviewPopup::cancelReview()
{
    VexelScene::instance->hideReviewPopup();
}
