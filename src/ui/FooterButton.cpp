#include "ui/FooterButton.h"

#include "platform/display/QuadBatch.h"
#include "ui/Theme.h"

FooterButton::FooterButton(double width, double height, const QString& text, Texture litIcon,
                           Texture unlitIcon)
    : litIcon(std::move(litIcon))
    , unlitIcon(std::move(unlitIcon))
    , greyBackground(add<Quad>(width, height, 0xE9E9E9))
    , litBackground(add<QuadBatch>())
    , icon(addPicture(this))
    , label(add<Label>(bold(35), text))
{
    constexpr double kEdge = 4;
    litBackground->addQuad({0, 0, width, height}, StateMachine::color_02);
    litBackground->addQuad({0, 0, kEdge, height}, StateMachine::color_01);
    litBackground->addQuad({width - kEdge, 0, kEdge, height}, StateMachine::color_01);
    icon->setPosition(px(153), px(33));
    label->setPosition(int(width / 2 - label->width() / 2), px(120));
    deactivateMe();
}

bool FooterButton::isLit() const
{
    return litBackground->isVisible();
}

void FooterButton::setLit(bool lit)
{
    icon->setSource(lit ? litIcon : unlitIcon);
    litBackground->setVisible(lit);
    greyBackground->setVisible(!lit);
    label->setColor(lit ? kWhite : StateMachine::color_02);
}
