/*
 * Turns taps and sideways drags into an on or off state, shown by where the thumb rests. `onTouch`
 * moves the thumb while a drag lasts, and every outcome, like `setSelected`, ends in `slideTo`,
 * the one place where the state changes.
 */
#include "platform/kit/ToggleSwitch.h"

#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"

#include <cmath>

ToggleSwitch::ToggleSwitch(const Texture& thumbPicture, const Texture& trackPicture)
    : track(add<Image>(trackPicture))
    , thumb(add<Image>(thumbPicture))
{
    for (Image* part : {track, thumb})
        part->setY((height() - part->height()) / 2);
    addEventListener(TouchEvent::TOUCH, this, &ToggleSwitch::onTouch);
}

void ToggleSwitch::setSelected(bool on)
{
    slideTo(on, 0);
}

QSizeF ToggleSwitch::measure() const
{
    return {track->width(), std::max(track->height(), thumb->height())};
}

void ToggleSwitch::slideTo(bool on, double seconds)
{
    Tweener::addTween(thumb, {.x = on ? travel() : 0, .time = seconds, .easing = Easing::EaseOutCubic});
    // The event goes out as the slide begins, and only if the state differs, so a drag that falls
    // back is silent.
    if (std::exchange(selected, on) != on)
        dispatchEventWith(Event::CHANGE);
}

void ToggleSwitch::onTouch(TouchEvent& event)
{
    constexpr double kSlideSeconds = 0.15;
    Touch& touch = event.touch;
    const QPointF moved = touch.position - touch.start;
    // A mostly vertical movement is left unclaimed, for a scroller around the switch.
    if (!touch.claimedBy && std::abs(moved.x()) >= std::max(stage()->dragThreshold(), std::abs(moved.y())))
        touch.claimedBy = this;

    const bool isDragged = touch.claimedBy == this;
    if (isDragged)
        Tweener::addTween(thumb, {.x = std::clamp((selected ? travel() : 0) + moved.x(), 0.0, travel())});
    if (touch.phase != TouchPhase::Ended)
        return;

    // With a travel of 60, a drag from off that leaves the thumb at 35 switches on, and one that
    // leaves it at 25 slides back.
    if (touch.cancelled)
        slideTo(selected, kSlideSeconds);
    else if (isDragged)
        slideTo(thumb->x() > travel() / 2, kSlideSeconds);
    else if (touch.isReleasedOn(*this))
        slideTo(!selected, kSlideSeconds);
}
