/*
 * Keeps children in drawing order and mirrors that order in the Qt Quick item tree. Adding, moving
 * and removing change the list, the child's `container` and its item's parent together, then
 * report changed bounds. Bounds and hit tests come from the same list, and stage notices are
 * passed down through it.
 */
#include "platform/display/Sprite.h"

#include <QQuickItem>

#include <algorithm>
#include <limits>
#include <ranges>

Sprite::Sprite()
    : DisplayObject(new QQuickItem)
{
}

Sprite::~Sprite()
{
    // Runs before the base class deletes owned children, so neither they nor lent ones keep a link
    // to a dead sprite.
    for (DisplayObject* child : shown)
        child->container = nullptr;
}

void Sprite::addChild(DisplayObject* child)
{
    addChildAt(child, std::numeric_limits<int>::max());
}

void Sprite::addChildAt(DisplayObject* child, int index)
{
    const bool isNew = child->container != this;
    if (isNew)
        child->removeFromParent();
    else
        std::erase(shown, child);
    if (!child->parent())
        child->setParent(this);

    // The index counts without the moved child: in A, B, C, moving A to 2 gives B, C, A. Indexes
    // out of range go to the nearest end.
    const auto place = shown.insert(shown.begin() + std::clamp(index, 0, int(shown.size())), child);
    child->container = this;
    child->item()->setParentItem(item());
    // Stacking needs siblings, so the parent item is set first. That already puts a new item last;
    // only a moved one needs `stackAfter`.
    if (place + 1 != shown.end())
        child->item()->stackBefore(place[1]->item());
    else if (!isNew && place != shown.begin())
        child->item()->stackAfter(place[-1]->item());

    childBoundsChanged();
    if (isNew && stage())
        child->addedToStage();
}

void Sprite::removeChild(DisplayObject* child)
{
    if (child->container != this)
        return;
    // The notice goes out while the child is still attached and can find its stage.
    if (stage())
        child->removedFromStage();
    child->item()->setParentItem(nullptr);
    forget(child);
}

void Sprite::disposeChildren()
{
    // Relies on `dispose` taking the child out of the list.
    while (!shown.empty())
        shown.back()->dispose();
}

bool Sprite::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->container;
    return object;
}

QRectF Sprite::localBounds() const
{
    QRectF all;
    for (const DisplayObject* child : shown)
        all |= child->bounds();
    return all;
}

DisplayObject* Sprite::objectAt(QPointF point)
{
    for (DisplayObject* child : shown | std::views::reverse) {
        if (DisplayObject* hit = child->hitTest(point))
            return hit;
    }
    return nullptr;
}

void Sprite::addedToStage()
{
    // Children that a handler adds are told as they are added; only the earlier ones are told here.
    const std::vector<QPointer<DisplayObject>> earlier(shown.begin(), shown.end());
    DisplayObject::addedToStage();
    for (const auto& child : earlier) {
        // An earlier handler may have deleted this child or moved it elsewhere.
        if (child && child->container == this)
            child->addedToStage();
    }
}

void Sprite::removedFromStage()
{
    for (DisplayObject* child : shown)
        child->removedFromStage();
}

void Sprite::forget(DisplayObject* child)
{
    std::erase(shown, child);
    child->container = nullptr;
    childBoundsChanged();
}
