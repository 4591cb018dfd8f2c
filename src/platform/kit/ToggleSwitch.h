#pragma once

#include "platform/display/Image.h"
#include "platform/kit/Control.h"

class TouchEvent;

/// A thumb on a track, at the right when it is on. A tap or a sideways drag switches it and sends
/// `Event::CHANGE`.
class ToggleSwitch : public Control {
public:
    ToggleSwitch(const Texture& thumbPicture, const Texture& trackPicture);

    bool isSelected() const { return selected; }
    void setSelected(bool on);

protected:
    QSizeF measure() const override;

private:
    double travel() const { return track->width() - thumb->width(); }
    void slideTo(bool on, double seconds);
    void onTouch(TouchEvent& event);

    Image* track;
    Image* thumb;
    bool selected = false;
};
