/*
 * Operates the application by the text on its stage, as a hand and an eye would. Text is looked up
 * in the tree of display objects, and its centre is tapped through the Probe. The steps that
 * change the screen end in settle, so the next one meets a screen at rest. All waiting runs the
 * event loop, so these methods are called from outside it.
 */
#include "orvena/Visitor.h"

#include "Probe.h"
#include "platform/device/Clock.h"
#include "platform/display/Stage.h"
#include "platform/io/Loader.h"
#include "platform/kit/Label.h"
#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/TextField.h"
#include "ui/VexelScene.h"

#include <QKeyEvent>
#include <QWindow>

#include <ranges>

namespace {

/// Longer than any pause between two movements of one entrance.
constexpr int kQuiet = 300;

// Searches depth first and from the last child backwards, so that what is drawn on top is found
// first. A hidden object rules out everything inside it.
const DisplayObject* findText(const DisplayObject* object, const QString& text)
{
    if (!object->isVisible())
        return nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(object)) {
        for (const DisplayObject* child : sprite->displayChildren() | std::views::reverse) {
            if (const DisplayObject* found = findText(child, text))
                return found;
        }
    }
    const auto* label = dynamic_cast<const Label*>(object);
    const auto* field = dynamic_cast<const TextField*>(object);
    const bool readsSo = (label && label->text() == text) || (field && field->text() == text);
    // The centre must lie in the window, since that is the point to be tapped. A row centred at y
    // = 2000 is passed over, as the window is 1920 high.
    return readsSo && QRectF({}, Probe::WINDOW_SIZE).contains(object->stageBounds().center()) ? object
                                                                                              : nullptr;
}

} // namespace

Visitor::Visitor(Probe& probe)
    : probe(probe)
{
}

void Visitor::arriveAt(const QString& screenId)
{
    probe.waitUntil([&] { return VexelScene::navigator->activeScreenID() == screenId; }, screenId);
    settle();
}

void Visitor::open(const QString& screenId)
{
    // Queued, so that the work is done within an event, where the probe times it.
    QMetaObject::invokeMethod(
        &probe, [screenId] { VexelScene::navigator->showScreen(screenId); }, Qt::QueuedConnection);
    // The queued call runs once this waits. Even if the screen is already the active one, settle
    // keeps the event loop going long enough for the call to be delivered.
    arriveAt(screenId);
}

void Visitor::tap(const QString& text)
{
    const DisplayObject* object = findText(Stage::current(), text);
    Probe::require(object, "to see " + text);
    probe.tap(object->stageBounds().center());
    settle();
}

void Visitor::type(const QString& text)
{
    for (const QChar character : text) {
        // The character travels as the event's text, with no real key code and no release after
        // it.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        Probe::sendEvent(Probe::topLevelWindows().first(), &key);
        probe.wait(50);
    }
}

bool Visitor::sees(const QString& text) const
{
    return findText(Stage::current(), text);
}

void Visitor::settle()
{
    // Counting starts now, so even a still screen is watched for 300 ms. Movement last seen at
    // 1000 ends the wait just after 1300.
    double lastBusy = nowMs();
    probe.waitUntil(
        [&] {
            if (Clock::isAnimating() || Loader::networkLoadsUnderWay() > 0)
                lastBusy = nowMs();
            return nowMs() - lastBusy > kQuiet;
        },
        "the screen to come to rest");
}
