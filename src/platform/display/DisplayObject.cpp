/*
 * Mirrors position, scale, rotation, opacity and visibility into the `QQuickItem` that draws the
 * object, and keeps its own copies for geometry. Transforms, hit tests and stage lookups are
 * computed on demand from those copies and the chain of containers, while changes of bounds are
 * passed up to the container.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <QQuickItem>
#include <QtMath>

namespace {

int liveObjects = 0;

} // namespace

DisplayObject::DisplayObject(QQuickItem* item)
    : quickItem(item)
{
    // `transform()` also turns and scales about the top left corner; with Qt's default, the
    // centre, touches would miss the picture.
    item->setTransformOrigin(QQuickItem::TopLeft);
    ++liveObjects;
}

DisplayObject::~DisplayObject()
{
    // Direct deletion skips `removeFromParent`, so the parent hears of it here.
    if (container)
        container->forget(this);
    --liveObjects;
}

void DisplayObject::setPosition(double x, double y)
{
    // Points compare loosely, which would swallow the last, tiny step of a tween that eases out.
    if (origin.x() == x && origin.y() == y)
        return;
    origin = {x, y};
    quickItem->setPosition(origin);
    boundsChanged();
}

void DisplayObject::setScale(double scale)
{
    scaleFactor = scale;
    quickItem->setScale(scale);
    boundsChanged();
}

void DisplayObject::setRotation(double rotation)
{
    radians = rotation;
    quickItem->setRotation(qRadiansToDegrees(rotation));
    boundsChanged();
}

void DisplayObject::setAlpha(double alpha)
{
    opacity = std::clamp(alpha, 0.0, 1.0);
    quickItem->setOpacity(opacity);
}

void DisplayObject::setVisible(bool value)
{
    visible = value;
    quickItem->setVisible(value);
}

DisplayObject* DisplayObject::hitTest(QPointF point)
{
    if (!visible || !touchable)
        return nullptr;
    const QPointF local = transform().inverted().map(point);
    if (DisplayObject* hit = objectAt(local))
        return hit;
    // Padding counts only after an exact hit failed, in local units: 5 round a 10 by 10 object
    // also takes (-3, 4).
    if (touchPadding <= 0)
        return nullptr;
    return localBounds().adjusted(-touchPadding, -touchPadding, touchPadding, touchPadding).contains(local)
        ? this
        : nullptr;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->container)
        top = top->container;
    // `top` is never null, so the answer is null when there is no current stage.
    return top == Stage::current() ? Stage::current() : nullptr;
}

void DisplayObject::removeFromParent()
{
    if (container)
        container->removeChild(this);
}

void DisplayObject::dispose()
{
    removeFromParent();
    deleteLater();
}

int DisplayObject::liveCount()
{
    return liveObjects;
}

void DisplayObject::boundsChanged()
{
    if (container)
        container->childBoundsChanged();
}

DisplayObject* DisplayObject::objectAt(QPointF point)
{
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::addedToStage()
{
    dispatchEventWith(Event::ADDED_TO_STAGE);
}

EventDispatcher* DisplayObject::bubbleTarget() const
{
    return container;
}

QTransform DisplayObject::transform() const
{
    // Points are scaled, then turned, then moved: with scale 2, a quarter turn and origin (5, 5),
    // (10, 0) becomes (20, 0), (0, 20) and at last (5, 25).
    return QTransform::fromTranslate(origin.x(), origin.y())
        .rotateRadians(radians)
        .scale(scaleFactor, scaleFactor);
}

QTransform DisplayObject::transformToStage() const
{
    return container ? transform() * container->transformToStage() : transform();
}
