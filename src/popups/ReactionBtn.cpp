/*
 * Draws a reaction tile in one of two looks, swapping the colours of background, icon and label
 * together; `alergic` fixes the accent colour, the picture and the caption for good.
 */
#include "popups/ReactionBtn.h"

#include "ui/Theme.h"

ReactionBtn::ReactionBtn(double width, double height, bool alergic)
    : alergic(alergic)
    , color(alergic ? kDislikeRed : kGoodGreen)
    , background(add<Quad>(width, height))
    , icon(addPicture(this, listSprite(alergic ? "popup-reaction-bad" : "popup-reaction-good")))
    , label(add<Label>(bold(36), translated(alergic ? "NIJE DOBRO" : "DOBRO")))
{
    icon->setPosition(px(170), px(32));
    label->setPosition(centredX(label, width), px(175));
    // Sets the colours of all three parts for the unchosen look.
    deactivate();
}

void ReactionBtn::activate()
{
    background->setColor(color);
    icon->setColor(kWhite);
    label->setColor(kWhite);
}

void ReactionBtn::deactivate()
{
    background->setColor(kWhite);
    icon->setColor(color);
    label->setColor(kInk);
}
