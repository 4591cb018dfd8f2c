#pragma once

#include "ui/ScrollDirectionRule.h"
#include "ui/Theme.h"

/// What the catalogue list and the news list share, over either kind of kit list: the scroll-direction
/// rule, and leaving for the selected row's screen. The white behind the rows is the window's own: painting
/// it again would be most of the work of a frame.
template <typename KitList>
class StyledList : public KitList, public ScrollDirectionRule {
public:
    /// To be called after jumping to `StateMachine::list_scroll_position`.
    void resetValues() { restartAt(StateMachine::list_scroll_position); }

protected:
    StyledList()
        : ScrollDirectionRule(this, 30)
    {
        this->addEventListener(Event::CHANGE, this, &StyledList::onSelectionChanged);
    }

    /// Notes the selected item for the next screen, and returns the request for that screen.
    virtual QString handOverSelection() = 0;

private:
    void onSelectionChanged()
    {
        if (!this->selectedItem())
            return;
        StateMachine::list_scroll_position = this->scrollPosition();
        StateMachine::transition->direction = SlideSettings::DIRECTION_LEFT;
        this->dispatchEventWith(handOverSelection(), true);
    }
};
