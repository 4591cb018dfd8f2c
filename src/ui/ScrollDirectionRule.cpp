#include "ui/ScrollDirectionRule.h"

#include "events/ExtendedScrollingEvent.h"
#include "platform/kit/Scroller.h"

#include <algorithm>

ScrollDirectionRule::ScrollDirectionRule(Scroller* scroller, int up_tolerance)
    : scroller(scroller)
    , up_tolerance(up_tolerance)
{
}

void ScrollDirectionRule::enableExtendedScrollingEvents()
{
    if (scroller->hasEventListener(Scroller::SCROLL))
        return;
    scroller->addEventListener(Scroller::SCROLL, &listener, [this] { onScroll(); });
    scroller->addEventListener(Scroller::SCROLL_START, &listener,
                               [this] { starting_scroll_position = positionInRange(); });
    scroller->addEventListener(Scroller::SCROLL_COMPLETE, &listener, [this] { upSent = downSent = false; });
}

void ScrollDirectionRule::disableExtendedScrollingEvents()
{
    for (const QString& notice : {Scroller::SCROLL, Scroller::SCROLL_START, Scroller::SCROLL_COMPLETE})
        scroller->removeEventListener(notice, &listener);
}

void ScrollDirectionRule::restartAt(double position)
{
    starting_scroll_position = previousPosition = position;
    previousStep = delta_scroll = 0;
}

double ScrollDirectionRule::positionInRange() const
{
    return std::clamp(scroller->scrollPosition(), 0.0, scroller->maxScrollPosition());
}

void ScrollDirectionRule::onScroll()
{
    const double position = positionInRange();
    const double step = position - std::exchange(previousPosition, position);
    if (step * std::exchange(previousStep, step) < 0) {
        upSent = downSent = false;
        starting_scroll_position = position;
    }

    using Scrolling = ExtendedScrollingEvent;
    delta_scroll = position - starting_scroll_position;
    if (delta_scroll > up_tolerance && !std::exchange(upSent, true))
        scroller->dispatchEvent(Scrolling(Scrolling::SCROLL_START, Scrolling::UP, true, true));
    if (delta_scroll < down_tolerance && !std::exchange(downSent, true))
        scroller->dispatchEvent(Scrolling(Scrolling::SCROLL_START, Scrolling::DOWN, true, true));
}
