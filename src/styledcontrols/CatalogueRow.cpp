/*
 * Draws the parts that food and recipe rows have in common and refills them when the row's data
 * changes. `initialize` creates the parts once, at places taken from the layout; `commitData` only
 * changes their contents.
 */
#include "styledcontrols/CatalogueRow.h"

namespace {

// A bad reaction takes precedence over the rating. No review, or a rating without a mark, gives a
// null texture, which hides the icon.
Texture reviewMark(const std::optional<ReviewObject>& review)
{
    if (!review)
        return {};
    if (review->reaction == ReviewObject::REACTION_BAD)
        return listSprite("food-list-icon-reaction");
    switch (review->review) {
    case ReviewObject::YUM:
        return listSprite("food-list-icon-yum");
    case ReviewObject::MEH:
        return listSprite("food-list-icon-meh");
    case ReviewObject::YUCK:
        return listSprite("food-list-icon-no");
    default:
        return {};
    }
}

} // namespace

CatalogueRow::CatalogueRow(Layout layout, double tolerance, bool reportsLostTap)
    : TappableRow(tolerance, reportsLostTap)
    , layout(layout)
{
}

void CatalogueRow::initialize()
{
    Quad* thread = addVerticalLine(this, px(layout.height));
    thread->setX(px(86));
    addHorizontalLine(this, px(880))->setPosition(px(145), px(layout.height - 1));

    name = add<Label>(bold(52, kInk));
    name->setPosition(px(layout.textX), px(31));
    secondLine = add<Label>(regular(40, kGreyInk));
    secondLine->setPosition(px(layout.textX), px(90));

    ageCircle = addPicture(this);
    ageCircle->setPosition(StateMachine::screen_width - px(177), px(layout.circleY));
    ageLabel = add<Label>(bold(50, kWhite, TextAlign::Center));
    ageLabel->setWidth(px(100));
    // The label's box starts at the circle's left edge, so `ageCircle` must be placed first.
    ageLabel->setPosition(ageCircle->x(), ageCircle->y() + px(20));

    reviewIcon = addPicture(this);
    reviewIcon->setPosition(int(thread->x() - scaled(30)) + 1, px(65));
    reviewIcon->setVisible(false);
}

void CatalogueRow::commitData()
{
    // A row without an owner counts as empty: its texts are cleared, while the id, age and mark
    // keep their last values.
    const CatalogueItem* item = owner() ? data() : nullptr;
    name->setText(item ? item->name : QString());
    secondLine->setText(item ? item->latin : QString());
    if (!item)
        return;

    item_id = item->id;
    ageLabel->setText(QString::number(item->months) + '+');
    ageCircle->setSource(ageCircleSprite(item->months));
    reviewIcon->setSource(reviewMark(item->review));
    // Set each time, since the same row may show a reviewed item and then one without a review.
    reviewIcon->setVisible(!reviewIcon->texture().isNull());
}

void CatalogueRow::centreAgeLabel()
{
    // With the circle's middle at 900 and a label 100 wide, the label starts at 850.
    ageLabel->setX(int(ageCircle->bounds().center().x() - ageLabel->width() / 2));
}
