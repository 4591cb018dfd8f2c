/*
 * Turns window input into events on display objects. Positions are converted from window pixels to
 * stage units; a touch is hit-tested once, when it begins, and its later phases follow the route
 * stored then. Keys go to the focused stock item. Other code finds the stage through a file-level
 * pointer, set while the stage lives.
 */
#include "platform/display/Stage.h"

#include "platform/display/NativeStage.h"
#include "platform/display/StockItem.h"
#include "platform/display/WheelEvent.h"
#include "platform/display/render/TexturePage.h"

#include <QQuickItem>

namespace {

Stage* currentStage = nullptr;

bool stillTakesTouches(const DisplayObject* object)
{
    // A deleted or detached object, or one with an untouchable parent, ends the climb before the
    // stage and hears no more of the touch.
    while (object && object != currentStage && object->isTouchable())
        object = object->parentSprite();
    return object == currentStage;
}

} // namespace

Stage::Stage(NativeStage& nativeStage)
    : nativeStage(nativeStage)
    , size(nativeStage.stageWidth(), nativeStage.stageHeight())
    , viewPort(QPointF(), size)
{
    currentStage = this;
    item()->setParentItem(&nativeStage.surface());
}

Stage::~Stage()
{
    // The children go first, while there still is a stage for them to ask.
    while (!children().isEmpty())
        delete children().last();
    currentStage = nullptr;
}

Stage* Stage::current()
{
    return currentStage;
}

void Stage::setHandleLostContext(bool handle)
{
    TexturePage::keepPixels = handle;
}

void Stage::setViewPort(const QRectF& area)
{
    viewPort = area;
    item()->setPosition(area.topLeft());
    // Only the widths set the scale. It is worked out here alone, so a new stage size needs
    // another call.
    item()->setScale(area.width() / size.width());
}

StockItem* Stage::focus() const
{
    // A focused item that is off the stage counts as none. The cast holds because only `setFocus`
    // fills `focused`.
    return focused && focused->stage() ? static_cast<StockItem*>(focused.data()) : nullptr;
}

void Stage::setFocus(StockItem* editor)
{
    if (focused && focused != editor)
        static_cast<StockItem*>(focused.data())->showFocus(false);
    focused = editor;
    if (editor)
        editor->showFocus(true);
}

void Stage::touch(TouchPhase phase, QPointF inWindow)
{
    // Must come first, because it resets `finger`.
    if (phase == TouchPhase::Began)
        beginTouch(onStage(inWindow));
    finger.phase = phase;
    finger.position = onStage(inWindow);
    deliverTouch();
}

void Stage::cancelTouch()
{
    // With no touch under way the route is empty and nothing is sent.
    finger.phase = TouchPhase::Ended;
    finger.cancelled = true;
    deliverTouch();
}

void Stage::turnWheel(QPointF inWindow, QPointF notches)
{
    if (DisplayObject* target = hitTest(onStage(inWindow)))
        target->dispatchEvent(WheelEvent(notches));
}

bool Stage::type(QKeyEvent& key)
{
    if (!focus())
        return false;
    focus()->type(key);
    return true;
}

bool Stage::isNativeViewAt(QPointF inWindow)
{
    const auto* stockItem = dynamic_cast<StockItem*>(hitTest(onStage(inWindow)));
    return stockItem && stockItem->handlesOwnInput;
}

QQmlEngine& Stage::qmlEngine()
{
    return nativeStage.qmlEngine();
}

QPointF Stage::onStage(QPointF inWindow) const
{
    // With a stage 400 wide and a view port 200 wide that starts at x 50, window x 150 becomes
    // (150 - 50) * 2 = 200.
    return (inWindow - viewPort.topLeft()) * (size.width() / viewPort.width());
}

void Stage::beginTouch(QPointF position)
{
    // An unfinished touch is ended for its own objects before its route is replaced.
    cancelTouch();
    finger = {};
    finger.start = position;
    finger.target = hitTest(position);
    // The route is fixed now: a list goes on scrolling when the row under the finger is reused.
    for (DisplayObject* stop = finger.target; stop; stop = stop->parentSprite())
        touchRoute.emplace_back(stop);

    // A touch inside the editor's parent sprite keeps the focus; one that hits nothing drops it.
    if (focus() && !focus()->parentSprite()->contains(finger.target))
        setFocus(nullptr);
}

void Stage::deliverTouch()
{
    // Handlers may change `touchRoute`, so the loop runs on a copy. At the end the member is
    // emptied first, so a nested `cancelTouch` does not send the end twice.
    const auto route = finger.phase == TouchPhase::Ended ? std::exchange(touchRoute, {}) : touchRoute;
    for (const auto& stop : route) {
        if (stillTakesTouches(stop))
            stop->dispatchEvent(TouchEvent(finger));
    }
}
