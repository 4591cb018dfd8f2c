#include "screens/LoadingNotice.h"

#include "ui/Theme.h"

LoadingNotice::LoadingNotice(const QString& text, double headerBottom)
    : loading_label(add<Label>(regular(40, 0xACACAC, TextAlign::Center), text))
{
    setTouchable(false);
    ImageLoader* picture = addPicture(this, listSprite("www"));
    picture->setPosition(int((StateMachine::screen_width - picture->width()) / 2),
                         int(headerBottom) + px(150));

    loading_label->setPosition(int((StateMachine::screen_width - loading_label->width()) / 2),
                               int(picture->bounds().bottom()) + px(20));
}

void LoadingNotice::showText(const QString& text)
{
    loading_label->setText(text);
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
