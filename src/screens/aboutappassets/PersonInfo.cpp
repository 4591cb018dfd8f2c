/*
 * Builds a card whose texts have their tops fixed in the constructor, before any picture is there.
 * `showPersonData` fills in the texts, measures the card and starts the loading; when the photo is
 * there, the lower line moves to its edge and the photo and the symbol fade in.
 */
#include "screens/aboutappassets/PersonInfo.h"

#include "platform/device/DebugConsole.h"
#include "platform/display/Tweener.h"
#include "screens/aboutappassets/AboutColumns.h"

PersonInfo::PersonInfo()
    : photo(addPicture(this))
    , lowerLine(addHorizontalLine(this, StateMachine::screen_width))
{
    addHorizontalLine(this, StateMachine::screen_width);

    // Keeps 0.62 of the screen's width free for the picture: 669 pixels on a screen of 1080.
    const int nameTop = int(0.62 * StateMachine::screen_width) + px(60);
    symbol = AboutColumns::addSymbol(this, nameTop);
    symbol->setAlpha(0);
    nameLabel = AboutColumns::addHeading(this, nameTop);
    // The smaller title stands on the name's baseline.
    titleLabel = add<Label>(bold(36));
    titleLabel->setY(nameTop + px(14));
    biography = AboutColumns::addParagraph(this, nameTop + px(90));
}

void PersonInfo::showPersonData(const QString& name, const QString& title, const QString& info,
                                const QString& image)
{
    photo->setAlpha(0);
    // Registered before the source is set, so even a picture that loads at once is noticed.
    photo->addOnceListener(Event::COMPLETE, this, &PersonInfo::onPhotoLoaded);
    photo->setTextureScale(scaled(1080.0 / 800));
    photo->setSource("data/graphics/" + image);

    nameLabel->setText(name);
    titleLabel->setText(title);
    // Follows the name's text, as its right edge depends on it.
    titleLabel->setX(nameLabel->bounds().right() + px(16));
    biography->setText(info);
    visina = int(biography->bounds().bottom());
}

void PersonInfo::onPhotoLoaded()
{
    trace("Person image loaded");
    lowerLine->setY(int(photo->bounds().bottom()));
    for (ImageLoader* picture : {photo, symbol})
        Tweener::addTween(picture, {.alpha = 1, .time = 0.3, .easing = Easing::Linear});
}
