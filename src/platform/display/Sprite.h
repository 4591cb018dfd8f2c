#pragma once

#include "platform/display/DisplayObject.h"

/// A display object made of others, which it draws in order, the last on top.
///
/// A sprite owns the children that had no owner when they were added, also while they are taken off the
/// display. A child with an owner of its own, such as a kept popup, is only lent and outlives the sprite.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Makes a child and puts it on top.
    template <typename Child, typename... Arguments>
    Child* add(Arguments&&... arguments)
    {
        auto* child = new Child(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Makes an object that this sprite owns but does not show yet.
    template <typename Child, typename... Arguments>
    Child* make(Arguments&&... arguments)
    {
        auto* child = new Child(std::forward<Arguments>(arguments)...);
        child->setParent(this);
        return child;
    }

    /// Both also move a child that is already there.
    void addChild(DisplayObject* child);
    virtual void addChildAt(DisplayObject* child, int index);
    void removeChild(DisplayObject* child);
    void disposeChildren();

    /// From the bottom to the top.
    const std::vector<DisplayObject*>& displayChildren() const { return shown; }
    /// Whether that is this sprite or lies anywhere below it.
    bool contains(const DisplayObject* object) const;

    QRectF localBounds() const override;

protected:
    DisplayObject* objectAt(QPointF point) override;
    void addedToStage() override;
    void removedFromStage() override;
    /// A child has come, gone, moved or changed its size.
    virtual void childBoundsChanged() { boundsChanged(); }

private:
    friend class DisplayObject;

    void forget(DisplayObject* child);

    std::vector<DisplayObject*> shown;
};
