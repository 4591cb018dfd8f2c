/*
 * Builds a whole row inside the constructor, from a copy of the item and the measures that the
 * derived row passes in. The background is added first, so the line, the texts, the age circle and
 * the favourite mark lie over it.
 */
#include "screens/RelatedRow.h"

#include "ui/Theme.h"

RelatedRow::RelatedRow(const CatalogueItem& item, const Layout& layout)
    : data(item)
    , item_id(item.id)
{
    add<Quad>(px(WIDTH), px(layout.height), kWhite);
    addHorizontalLine(this, px(WIDTH))->setPosition(px(layout.lineX), px(layout.height));
    commitData(layout);
}

void RelatedRow::commitData(const Layout& layout)
{
    add<Label>(bold(52, kInk), data.name)->setPosition(px(30), px(layout.nameY));
    secondLine = add<Label>(regular(40, kGreyInk), data.latin);
    secondLine->setPosition(px(30), px(layout.secondLineY));
    addAgeCircle();

    ImageLoader* mark = addPicture(
        this, listSprite(isGirl() ? "food-list-icon-favorite-female" : "food-list-icon-favorite-male"));
    mark->setPosition(px(-88), px(65));
    // Read once: `data` is const, so a later change of the favourite does not reach this row.
    mark->setVisible(data.favorite);
}

void RelatedRow::addAgeCircle()
{
    ImageLoader* circle = addPicture(this, ageCircleSprite(data.months));
    circle->setPosition(StateMachine::screen_width - px(330), px(32));
    auto* age = add<Label>(bold(50, kWhite), QString::number(data.months) + '+');
    age->setPosition(int(circle->bounds().center().x() - age->width() / 2), circle->y() + px(20));
}
