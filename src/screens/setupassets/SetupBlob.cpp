/*
 * Lays out the icon, title and wrapped description that the derived blocks build on.
 */
#include "screens/setupassets/SetupBlob.h"

#include "ui/Theme.h"

SetupBlob::SetupBlob(const QString& titleText)
    : icon(addPicture(this, mainMenuSprite("menu-icon-settings")))
    , title(add<Label>(bold(50, kTitleGrey), titleText))
{
    title->setX(px(kIndent));
}

void SetupBlob::moveHeading(double x)
{
    icon->setX(x);
    // Measured from the icon's new right edge, so the icon has to be moved first.
    title->setX(int(icon->bounds().right() + scaled(20)));
}

Label* SetupBlob::addDescription(const QString& text, double x, double y)
{
    auto* description = add<Label>(regular(36), text);
    description->setWrapWidth(px(790));
    description->setPosition(x, y);
    return description;
}
