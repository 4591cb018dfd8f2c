/*
 * Builds the entry from back to front: the white strip is added first, so the line, icon and label
 * are drawn over it.
 */
#include "screens/mainmenuassets/MenuEntry.h"

#include "ui/Theme.h"

MenuEntry::MenuEntry(const Layout& layout, const Texture& icon, const QString& text)
{
    add<Quad>(px(layout.width), px(layout.height), kWhite);
    addHorizontalLine(this, px(layout.width))->setY(px(layout.height) - 1);
    addPicture(this, icon)->setPosition(layout.iconX, px(layout.iconY));
    add<Label>(bold(layout.textSize, kInk), text)->setPosition(px(90), px(layout.textY));
}
