/*
 * Draws a group's heading over the same vertical line as the item rows, so that the line runs on
 * through the list. The group's type picks the icon.
 */
#include "styledcontrols/SimpleGroupHeaderRenderer.h"

#include "ui/Theme.h"

namespace {

Texture iconOf(int groupType)
{
    static const QHash<int, QString> kIcons{
        {2, "food-list-icon-cereal"},   {3, "food-list-icon-vegetable"},
        {4, "food-list-icon-protein"},  {5, "food-list-icon-milk"},
        {6, "food-list-icon-fat"},      {7, "food-list-icon-spice"},
        {11, "recipe-list-icon-fish"},  {12, "recipe-list-icon-finger-food"},
        {13, "recipe-list-icon-juice"}, {14, "recipe-list-icon-birthday"},
    };
    // Type 1 and any type not in the table get the fruit icon.
    return listSprite(kIcons.value(groupType, "food-list-icon-fruit"));
}

} // namespace

void SimpleGroupHeaderRenderer::initialize()
{
    // A heading is not something to select, so it takes no touches.
    setTouchable(false);
    Quad* thread = addVerticalLine(this, px(200));
    thread->setX(px(86));
    addHorizontalLine(this, px(880))->setPosition(px(145), px(169));

    label = add<Label>(bold(60, kInk));
    label->setPosition(px(160), px(58));
    // A first icon is needed here because its width centres it on the line; `commitData` changes
    // the picture but not the place.
    icon = addPicture(this, iconOf(1));
    icon->setPosition(thread->x() - int(icon->width() / 2), px(50));
}

void SimpleGroupHeaderRenderer::commitData()
{
    const CatalogueGroup::Header* group = owner() ? data() : nullptr;
    label->setText(group ? group->name : QString());
    if (group)
        icon->setSource(iconOf(group->type));
}
