#include "ui/BabyButton.h"

#include "ui/Theme.h"

BabyButton::BabyButton(const QString& btn_label, int min_width, bool shy, bool big)
    : Button(boldField(40, shy ? 0x727272 : kWhite))
    , shy(shy)
{
    const int above = px(big ? 35 : 20);
    setPadding(QMargins(px(30), above, px(30), above));
    setMinWidth(px(min_width));
    setLabel(btn_label);
    updateSkin();
}

void BabyButton::updateSkin()
{
    setBackgroundSkin(new Scale9Image(shy ? neutralButtonSkin() : buttonSkin()));
}
