#pragma once

#include "platform/kit/ScrollContainer.h"
#include "ui/ScrollDirectionRule.h"
#include "ui/Theme.h"

/// The scrolling body of a screen. It does not clip its content: the header is drawn over it.
class ExtendedScrollContainer : public ScrollContainer, public ScrollDirectionRule {
public:
    explicit ExtendedScrollContainer(Qt::Orientation axis = Qt::Vertical)
        : ScrollContainer(axis)
        , ScrollDirectionRule(this, 40)
    {
        setClipContent(false);
        setElasticity(kElasticity);
    }
};
