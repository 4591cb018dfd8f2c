/*
 * Stacks the picture and the text once, in the constructor; later calls change or hide just the
 * text, and the picture stays.
 */
#include "screens/LoadingNotice.h"

#include "ui/Theme.h"

LoadingNotice::LoadingNotice(const QString& text, double headerBottom)
    : loading_label(add<Label>(regular(40, 0xACACAC, TextAlign::Center), text))
{
    setTouchable(false);
    ImageLoader* picture = addPicture(this, listSprite("www"));
    picture->setPosition(centredX(picture, StateMachine::screen_width), int(headerBottom) + px(150));

    // Placed after the picture, whose bottom edge it hangs from.
    loading_label->setPosition(centredX(loading_label, StateMachine::screen_width),
                               int(picture->bounds().bottom()) + px(20));
}

void LoadingNotice::showText(const QString& text)
{
    loading_label->setText(text);
    // Needed because `hideText` may have run before, and a new text alone would stay unseen.
    loading_label->setVisible(true);
}

void LoadingNotice::showUnavailable()
{
    showText(translated("ONLINE SADRŽAJ NIJE DOSTUPAN."));
}

void LoadingNotice::hideText()
{
    loading_label->setVisible(false);
}
