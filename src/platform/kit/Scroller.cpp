/*
 * Turns touches and wheel notches into a scroll position and shows it by shifting `content`
 * against the view. Input and the ticker change `motion` and then call `showMotion`, which starts
 * or stops the ticker, sends the start and complete events and has `showPosition` place the
 * content and the bar. `draw` refreshes the limit that `motion` clamps to.
 */
#include "platform/kit/Scroller.h"

#include "platform/device/Clock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tweener.h"
#include "platform/display/WheelEvent.h"

#include <QQuickItem>
#include <QScopedValueRollback>

#include <cmath>

namespace {

constexpr double kBarThickness = 10;
constexpr double kBarAlpha = 0.5;
constexpr double kWheelSeconds = 0.25;
/// The share of the view that one notch of the wheel moves.
constexpr double kWheelStep = 0.14;
/// A touch on content faster than this, in pixels per millisecond, only stops it.
constexpr double kCatchingSpeed = 0.15;

} // namespace

Scroller::Scroller(Qt::Orientation axis)
    : axis(axis)
    , content(new Sprite)
    , bar(new Quad(kBarThickness, kBarThickness, 0x000000))
    , ticker([this] {
        motion.step(Clock::elapsed());
        showMotion();
    })
{
    // An override of `addChildAt` in a subclass, such as that of `ScrollContainer`, is not in
    // force during this constructor, so both become children of the scroller itself.
    addChild(content);
    addChild(bar);
    bar->setTouchable(false);
    bar->setAlpha(0);
    setClipContent(true);
    addEventListener(TouchEvent::TOUCH, this, &Scroller::onTouch);
    addEventListener(WheelEvent::WHEEL, this, &Scroller::onWheel);
}

void Scroller::scrollToPosition(double position, double seconds)
{
    // Brings the limit up to date first, since the target is clamped to it.
    validate();
    if (seconds > 0)
        motion.glideTo(position, seconds * 1000, Clock::elapsed());
    else
        motion.jumpTo(position);
    showMotion();
}

void Scroller::setClipContent(bool clip)
{
    item()->setClip(clip);
}

double Scroller::contentLength() const
{
    return along(content->localBounds().bottomRight());
}

double Scroller::viewLength() const
{
    return along(localBounds().bottomRight());
}

void Scroller::draw()
{
    item()->setSize(localBounds().size());
    const double margins =
        along({padding().left() + padding().right(), padding().top() + padding().bottom()});
    // Content of 500 with margins of 20 in a view of 400 can scroll by 120; content that fits
    // gives 0.
    motion.setMaximum(std::max(0.0, std::ceil(contentLength() + margins - viewLength())));
    showPosition();
    // `showPosition` calls this just when the position has moved, but the size or the content may
    // have changed without that.
    viewChanged();
}

DisplayObject* Scroller::objectAt(QPointF point)
{
    // Children scrolled out of the view still have bounds there, and must not take touches.
    if (!localBounds().contains(point))
        return nullptr;
    return motion.speed() > kCatchingSpeed ? this : Control::objectAt(point);
}

void Scroller::childBoundsChanged()
{
    // Moving the content reports changed bounds too, and would otherwise ask for a new layout on
    // each scroll.
    if (!isMovingContent)
        invalidate();
}

void Scroller::onTouch(TouchEvent& event)
{
    Touch& touch = event.touch;
    const double now = Clock::elapsed();
    // Negated because the position grows as the finger moves up or left.
    const double finger = -along(touch.position);

    if (touch.phase == TouchPhase::Began) {
        motion.hold();
    } else if (touch.phase == TouchPhase::Ended) {
        motion.release(now);
    } else if (motion.isDragged()) {
        motion.drag(finger, now);
    } else if (const QPointF moved = touch.position - touch.start; !touch.claimedBy
               && std::abs(along(moved))
                   >= std::max(stage()->dragThreshold(), std::abs(along(moved.transposed())))) {
        touch.claimedBy = this;
        // The content sets off from where the finger passed the threshold, without a jump.
        motion.beginDrag(-along(touch.start) - std::copysign(stage()->dragThreshold(), along(moved)), now);
        // With a threshold of 10 and the finger 15 pixels from its start, the content has moved by
        // 5.
        motion.drag(finger, now);
    }
    isHeld = touch.phase != TouchPhase::Ended
        && (touch.claimedBy || motion.position() < 0 || motion.position() > motion.maximum()
            || motion.pageSize > 0);
    showMotion();
}

void Scroller::onWheel(WheelEvent& event)
{
    // Taking the notches out of the event keeps another scroller on the same axis from using them
    // again.
    const double notches = std::exchange(axis == Qt::Vertical ? event.notches.ry() : event.notches.rx(), 0);
    if (notches == 0 || motion.isDragged())
        return;
    // Counted from the destination, so that quick notches add up: with pages of 300, two of them
    // from rest at 300 lead to 900.
    if (motion.pageSize > 0)
        scrollToPosition((std::round(motion.destination() / motion.pageSize) + (notches > 0 ? 1 : -1))
                             * motion.pageSize,
                         kWheelSeconds);
    else
        scrollToPosition(motion.destination() + notches * kWheelStep * viewLength(), kWheelSeconds);
}

void Scroller::showMotion()
{
    if (motion.isRunning())
        ticker.start();
    else
        ticker.stop();

    // A finger that has caught the content between two resting places keeps the movement open.
    const bool isMoving = motion.isRunning() || motion.isDragged() || (scrolling && isHeld);
    if (isMoving && !std::exchange(scrolling, true)) {
        Tweener::addTween(bar, {.alpha = motion.maximum() > 0 ? kBarAlpha : 0});
        dispatchEventWith(SCROLL_START);
    }
    // Placed between the two notices, so that listeners hear start, scroll and complete in this
    // order.
    showPosition();
    if (isMoving)
        return;

    if (motion.pageSize > 0)
        page = int(std::round(motion.position() / motion.pageSize));
    if (std::exchange(scrolling, false)) {
        Tweener::addTween(bar, {.alpha = 0, .time = 0.2, .easing = Easing::Linear});
        dispatchEventWith(SCROLL_COMPLETE);
    }
}

void Scroller::showPosition()
{
    const double position = std::round(motion.position());
    const bool hasMoved = std::exchange(shownPosition, position) != position;
    {
        const QScopedValueRollback moving(isMovingContent, true);
        const QPointF offset = axis == Qt::Vertical ? QPointF(0, position) : QPointF(position, 0);
        content->setPosition(padding().left() - offset.x(), padding().top() - offset.y());
        placeBar();
        if (hasMoved)
            viewChanged();
    }
    // Sent after the guard has ended, so that a listener's changes to the children still lead to a
    // new layout.
    if (hasMoved)
        dispatchEventWith(SCROLL);
}

void Scroller::placeBar()
{
    if (motion.maximum() <= 0)
        return;
    const double view = viewLength();
    // A view of 400 with 400 more to scroll gives a bar of 200; the least is 40, so that it stays
    // visible in long content.
    const double length = std::round(std::max(view * view / (view + motion.maximum()), 4 * kBarThickness));
    // Clamped because the position may lie beyond an end, where the bar would leave the view.
    const double offset =
        std::round((view - length) * std::clamp(shownPosition / motion.maximum(), 0.0, 1.0));
    if (axis == Qt::Vertical) {
        bar->setHeight(length);
        bar->setPosition(localBounds().width() - kBarThickness, offset);
    } else {
        bar->setWidth(length);
        bar->setPosition(offset, localBounds().height() - kBarThickness);
    }
}
