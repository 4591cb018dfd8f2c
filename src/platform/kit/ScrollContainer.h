#pragma once

#include "platform/kit/Scroller.h"

/// Scrolls the children that are added to it, and follows their size on its own.
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(Qt::Orientation axis = Qt::Vertical)
        : Scroller(axis)
    {
    }

    void addChildAt(DisplayObject* child, int index) override { viewPort()->addChildAt(child, index); }
    /// The children that scroll, from the bottom to the top.
    const std::vector<DisplayObject*>& contentChildren() const { return viewPort()->displayChildren(); }
};
