/*
 * A tap flips the state, swaps the picture and then stores the new mark through DataManager, in
 * that order.
 */
#include "screens/FavoriteButton.h"

#include "core/SelectedItem.h"
#include "ui/Theme.h"

FavoriteButton::FavoriteButton(QString kind)
    : tex1(foodDetailSprite(isGirl() ? "food-details-heart-empty-pink" : "food-details-heart-empty"))
    , tex2(foodDetailSprite(isGirl() ? "food-details-heart-full-pink" : "food-details-heart-full"))
    , heart(add<ImageLoader>(Texture(), StateMachine::screen_scale))
    , my_type(std::move(kind))
{
    heart->setPadding(px(30));
    addEventListener(Event::SELECT, this, &FavoriteButton::toggle);
}

// Changes the picture and the flag but stores nothing, so a stored state can be shown without
// being written back.
void FavoriteButton::setFavoriteState(bool isFavorite)
{
    is_favorite = isFavorite;
    heart->setSource(is_favorite ? tex2 : tex1);
}

void FavoriteButton::toggle()
{
    setFavoriteState(!is_favorite);
    // The id is looked up at the tap, so the mark goes to the item selected then.
    DataManager::setItemFavoriteStatus(is_favorite, SelectedItem::id(my_type), my_type);
}
