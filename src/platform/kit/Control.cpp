/*
 * Lays controls out lazily. A change marks its control invalid and puts it in one queue that all
 * controls share; a frame ticker then empties the queue through validate, which runs initialize
 * once and draw after it. Setters that affect the size go through measureChanged, which also
 * reports the new bounds.
 */
#include "platform/kit/Control.h"

#include "platform/device/FrameTicker.h"
#include "platform/display/Quad.h"

#include <QScopedValueRollback>

#include <deque>

namespace {

// A QPointer turns null when its control is deleted, so an entry may outlive its control.
std::deque<QPointer<Control>> queue;

} // namespace

void Control::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

void Control::setWidth(double width)
{
    if (std::exchange(fixedWidth, width) != width)
        measureChanged();
}

void Control::setHeight(double height)
{
    if (std::exchange(fixedHeight, height) != height)
        measureChanged();
}

void Control::setMinWidth(double width)
{
    if (std::exchange(minWidth, width) != width)
        measureChanged();
}

void Control::setMaxWidth(double width)
{
    if (std::exchange(maxWidth, width) != width)
        measureChanged();
}

void Control::setPadding(const QMarginsF& margins)
{
    inset = margins;
    measureChanged();
}

void Control::setBackgroundSkin(Quad* skin)
{
    if (background)
        background->dispose();
    background = skin;
    background->setTouchable(false);
    Sprite::addChildAt(background, 0);
    invalidate();
}

void Control::invalidate()
{
    // What a control changes while it lays itself out is part of that layout.
    if (isBusy)
        return;
    isInvalid = true;
    // Off the stage only the flag is kept, and addedToStage calls this again to queue the control.
    // isQueued keeps it from standing in the queue twice.
    if (isQueued || !stage())
        return;
    isQueued = true;
    queue.emplace_back(this);

    // One ticker serves all controls. It stops itself once the queue is empty, and the next queued
    // control starts it again.
    static FrameTicker beforeFrame([] {
        validateAll();
        beforeFrame.stop();
    });
    beforeFrame.start();
}

void Control::validate()
{
    ensureInitialized();
    if (isBusy || !std::exchange(isInvalid, false))
        return;
    const QScopedValueRollback busy(isBusy, true);
    draw();
    if (background)
        background->setSize(localBounds().width(), localBounds().height());
}

QRectF Control::localBounds() const
{
    // A measurement can be costly and is skipped when both sizes are set. The minimum width wins
    // over the maximum: measured 300 with a maximum of 200 and a minimum of 250 gives 250.
    const QSizeF measured = fixedWidth && fixedHeight ? QSizeF() : measure();
    return {0, 0, fixedWidth.value_or(std::max(minWidth, std::min(measured.width(), maxWidth))),
            fixedHeight.value_or(measured.height())};
}

QSizeF Control::measure() const
{
    QSizeF reach(0, 0);
    for (const DisplayObject* child : displayChildren()) {
        // The background takes its size from the box; if it counted here, the box could never
        // shrink.
        if (child == background)
            continue;
        const QPointF corner = child->bounds().bottomRight();
        reach = reach.expandedTo({corner.x(), corner.y()});
    }
    return reach;
}

void Control::measureChanged()
{
    invalidate();
    boundsChanged();
}

DisplayObject* Control::objectAt(QPointF point)
{
    DisplayObject* child = Sprite::objectAt(point);
    return child ? child : localBounds().contains(point) ? this : nullptr;
}

void Control::addedToStage()
{
    Sprite::addedToStage();
    ensureInitialized();
    if (isInvalid)
        invalidate();
}

void Control::childBoundsChanged()
{
    // With both sizes set, the children cannot change this control's bounds.
    if (fixedWidth && fixedHeight)
        return;
    // The skin has to be resized to the new bounds, which validate does after draw.
    if (background)
        invalidate();
    boundsChanged();
}

void Control::validateAll()
{
    // A draw can invalidate other controls, such as its children. They join the queue and are laid
    // out in this same pass.
    while (!queue.empty()) {
        const QPointer<Control> control = queue.front();
        queue.pop_front();
        if (!control)
            continue;
        // Cleared before validate, so that a later change can queue the control again.
        control->isQueued = false;
        if (control->stage())
            control->validate();
    }
}

void Control::ensureInitialized()
{
    if (std::exchange(isInitialized, true))
        return;
    const QScopedValueRollback busy(isBusy, true);
    initialize();
}
