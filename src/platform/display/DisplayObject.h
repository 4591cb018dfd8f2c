#pragma once

#include "platform/events/EventDispatcher.h"

#include <QRectF>
#include <QTransform>

class QQuickItem;
class Sprite;
class Stage;

/// A node of the display tree. Its size is measured from what it shows, and is never out of date.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    double x() const { return origin.x(); }
    double y() const { return origin.y(); }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);

    double scale() const { return scaleFactor; }
    void setScale(double scale);
    /// Clockwise about the top left corner, in radians.
    double rotation() const { return radians; }
    void setRotation(double rotation);

    double alpha() const { return opacity; }
    void setAlpha(double alpha);
    /// A hidden object takes no touches, but still counts in its parent's size.
    bool isVisible() const { return visible; }
    void setVisible(bool visible);
    /// Touches pass through an object that is not touchable, and through all its children.
    bool isTouchable() const { return touchable; }
    void setTouchable(bool value) { touchable = value; }
    /// Makes the object easier to hit, without changing its size.
    void setTouchPadding(double pixels) { touchPadding = pixels; }

    /// What the object covers, in its own coordinates.
    virtual QRectF localBounds() const = 0;
    /// What it covers in its parent's coordinates, and on the stage.
    QRectF bounds() const { return transform().mapRect(localBounds()); }
    QRectF stageBounds() const { return transformToStage().mapRect(localBounds()); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }

    QPointF localToGlobal(QPointF point) const { return transformToStage().map(point); }
    QPointF globalToLocal(QPointF point) const { return transformToStage().inverted().map(point); }
    /// The topmost object that takes a touch at that point of the parent's coordinates, or null.
    DisplayObject* hitTest(QPointF point);

    Sprite* parentSprite() const { return container; }
    /// The stage, while the object is on it.
    Stage* stage() const;
    /// Takes the object off the display; its owner keeps it.
    void removeFromParent();
    /// Takes the object off the display for good. It is deleted later, so its own handler may call this.
    void dispose();

    /// How many display objects exist, for finding leaks.
    static int liveCount();

protected:
    /// Takes over the scene graph item that draws the object.
    explicit DisplayObject(QQuickItem* item);

    QQuickItem* item() const { return quickItem.get(); }
    /// To be called whenever `localBounds` may have changed.
    void boundsChanged();

    /// Like `hitTest`, in the object's own coordinates.
    virtual DisplayObject* objectAt(QPointF point);
    virtual void addedToStage();
    virtual void removedFromStage() { }
    EventDispatcher* bubbleTarget() const override;

private:
    friend class Sprite;

    QTransform transform() const;
    QTransform transformToStage() const;

    std::unique_ptr<QQuickItem> quickItem;
    Sprite* container = nullptr;
    QPointF origin;
    double scaleFactor = 1;
    double radians = 0;
    double opacity = 1;
    double touchPadding = 0;
    bool visible = true;
    bool touchable = true;
};
