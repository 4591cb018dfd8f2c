/*
 * Lays out a title bar by narrowing one free rectangle: the left item takes its width and a gap
 * from it, then the right item does, and the title gets the rest.
 */
#include "platform/kit/Header.h"

#include <cmath>

Header::Header()
    : titleLabel(add<Label>())
{
}

void Header::setLeftItem(DisplayObject* item)
{
    addChild(leftItem = item);
}

void Header::setRightItem(Control* item)
{
    addChild(rightItem = item);
}

void Header::setGap(double pixels)
{
    gap = pixels;
    invalidate();
}

void Header::setStatusBarPadding(double pixels)
{
    statusBarPadding = pixels;
    invalidate();
}

void Header::draw()
{
    QRectF free = localBounds().marginsRemoved(padding()).adjusted(0, statusBarPadding, 0, 0);
    const auto place = [&](DisplayObject* object, double left) {
        const QRectF shown = object->localBounds();
        // Subtracting the left edge of the bounds lines up what is shown, even where it does not
        // start at 0.
        object->setPosition(std::round(left - shown.left()),
                            std::round(free.center().y() - shown.center().y()));
    };

    if (leftItem && leftItem->isVisible()) {
        place(leftItem, free.left());
        free.setLeft(free.left() + leftItem->width() + gap);
    }
    if (rightItem) {
        // The right item gets what the title leaves, but at least a third. With 300 free, a title
        // of 250 and a gap of 10, that is max(40, 100) = 100. It must be set before the item's
        // width is read below.
        rightItem->setMaxWidth(
            std::floor(std::max(free.width() - titleLabel->naturalWidth() - gap, free.width() / 3)));
        place(rightItem, free.right() - rightItem->width());
        free.setRight(free.right() - rightItem->width() - gap);
    }
    titleLabel->setMaxWidth(std::ceil(free.width()));
    place(titleLabel, free.left());
}

void Header::childBoundsChanged()
{
    // The base asks for a layout only when there is a background and a size left open, but here a
    // changed child can always move the others.
    invalidate();
    Control::childBoundsChanged();
}
