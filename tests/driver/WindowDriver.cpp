/*
 * Turns calls into mouse, wheel and key events for the window and reads the display tree back.
 * Events are delivered at once with sendEvent(), and virtual time then moves on by a frame, so a
 * test sees their effect without real waiting. Longer gestures are made of press, moves and
 * release, and the searches for objects and texts start from shownBelow(). openWindow() has to
 * come first, since the other calls use the window without checking for it.
 */
#include "driver/WindowDriver.h"

#include "platform/device/Clock.h"
#include "platform/display/Image.h"
#include "platform/kit/Label.h"
#include "platform/kit/Scale9Image.h"
#include "platform/kit/Scroller.h"
#include "platform/kit/TextField.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <ranges>

namespace {

constexpr int kFrame = 16;

// Nothing for objects of other classes, which is not the same as an empty text: a search for ""
// finds an empty label but no plain sprite.
std::optional<QString> textOf(const DisplayObject* object)
{
    if (const auto* label = dynamic_cast<const Label*>(object))
        return label->text();
    if (const auto* field = dynamic_cast<const TextField*>(object))
        return field->text();
    return {};
}

// Puts a parent before its children and siblings in their order, so what is drawn later stands
// later. A hidden or fully transparent object takes its whole subtree with it.
void collectShown(DisplayObject* object, std::vector<DisplayObject*>& found)
{
    if (!object || !object->isVisible() || object->alpha() == 0)
        return;
    found.push_back(object);
    if (const auto* sprite = dynamic_cast<Sprite*>(object)) {
        for (DisplayObject* child : sprite->displayChildren())
            collectShown(child, found);
    }
}

} // namespace

WindowDriver::WindowDriver()
{
    Clock::setVirtualTime(startTime());
}

WindowDriver::~WindowDriver() = default;

void WindowDriver::openWindow(QSize size)
{
    // A window keeps its size, as a phone does.
    if (window && QSize(window->stageWidth(), window->stageHeight()) != size)
        window.reset();
    if (!window)
        window = std::make_unique<NativeStage>();
    window->show(size);
    // show() can return before the window system has put the window up.
    waitUntil([this] { return window->window().isExposed(); });
}

void WindowDriver::wait(int milliseconds)
{
    Clock::advance(milliseconds);
}

void WindowDriver::press(QPointF at)
{
    sendMouse(QEvent::MouseButtonPress, at);
}

void WindowDriver::moveTo(QPointF at)
{
    sendMouse(QEvent::MouseMove, at);
}

void WindowDriver::release(QPointF at)
{
    sendMouse(QEvent::MouseButtonRelease, at);
}

void WindowDriver::tap(QPointF at)
{
    press(at);
    release(at);
}

void WindowDriver::tap(const DisplayObject* object)
{
    // A failed ASSERT leaves only this function. The caller goes on unless it checks for fatal
    // failures.
    ASSERT_TRUE(object) << "there is nothing to tap";
    tap(object->stageBounds().center());
}

void WindowDriver::tap(const QString& text)
{
    // findText() may return a text that is scrolled away, hence the second check.
    const DisplayObject* object = findText(text);
    ASSERT_TRUE(object && isInView(object))
        << '"' << text.toStdString() << "\" is not in view among: " << texts().join(" | ").toStdString();
    tap(object);
}

void WindowDriver::drag(QPointF from, QPointF by)
{
    // Ten moves: a drag by 100 pixels goes 10 at a time.
    slide(from, by, 10 * kFrame);
    wait(200);
    release(from + by);
}

void WindowDriver::flick(QPointF from, QPointF by, int milliseconds)
{
    slide(from, by, milliseconds);
    release(from + by);
}

void WindowDriver::turnWheel(QPointF at, int notchesDown)
{
    // Qt counts turning away from the user as positive, so down is negative. Three notches down
    // are one event of -360, not three events.
    QWheelEvent event(at, at, {}, {0, -notchesDown * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window->window(), &event);
    wait(kFrame);
}

void WindowDriver::type(const QString& text)
{
    // The character travels as the event's text, since the key code says nothing. One outside the
    // basic plane goes as two presses.
    for (const QChar character : text)
        pressKey(Qt::Key_unknown, character);
}

void WindowDriver::pressKey(Qt::Key key, const QString& text)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window->window(), &event);
    }
    wait(kFrame);
}

void WindowDriver::fillIn(const DisplayObject* box, const QString& text)
{
    // Deleting starts at the end, so a box that held 45 characters would keep its first 5. Spare
    // presses fall on an empty box.
    constexpr int kLongestEntry = 40;
    tap(box);
    pressKey(Qt::Key_End);
    for (int i = 0; i < kLongestEntry; ++i)
        pressKey(Qt::Key_Backspace);
    type(text);
}

void WindowDriver::scrollTo(const DisplayObject* object)
{
    ASSERT_TRUE(object) << "there is nothing to scroll to";
    const Sprite* scroller = object->parentSprite();
    // Climbs to the nearest Scroller. An object outside any is left where it is.
    while (scroller && !dynamic_cast<const Scroller*>(scroller))
        scroller = scroller->parentSprite();
    if (!scroller)
        return;

    // The drags start 4 pixels inside the scroller's left edge, or the window's if the scroller
    // begins further left.
    const double left = std::max(0.0, scroller->stageBounds().left());
    const QPointF middle(left + 4, window->stageHeight() / 2.0);
    const double stroke = middle.y() * 0.7;
    // Ends when the object is near the middle, or when a drag no longer moves it, as at the end of
    // a page. With a height of 800 a stroke is at most 280 pixels and about 93 count as near: an
    // object at 1000 goes to 720 and then 440 if the content follows the finger fully.
    for (double before = qInf(); before != object->stageBounds().y();) {
        before = object->stageBounds().y();
        const double distance = middle.y() - object->stageBounds().center().y();
        if (std::abs(distance) < stroke / 3)
            return;
        drag(middle, {0, std::clamp(distance, -stroke, stroke)});
        wait(1000);
    }
}

QStringList WindowDriver::texts(DisplayObject* root) const
{
    QStringList found;
    for (const DisplayObject* each : shownBelow(root)) {
        if (const auto text = textOf(each); text && !text->isEmpty())
            found.append(*text);
    }
    return found;
}

DisplayObject* WindowDriver::findText(const QString& text) const
{
    DisplayObject* outOfView = nullptr;
    const auto shown = shownBelow(nullptr);
    // Backwards through the drawing order, so the first match in view is the topmost.
    for (DisplayObject* each : shown | std::views::reverse) {
        if (textOf(each) != text)
            continue;
        if (isInView(each))
            return each;
        outOfView = each;
    }
    return outOfView;
}

bool WindowDriver::showsSprite(const Texture& sprite, DisplayObject* root) const
{
    const auto isOfSprite = [&](const auto* image) { return image->texture() == sprite; };
    return std::ranges::any_of(all<Image>(root), isOfSprite)
        || std::ranges::any_of(all<Scale9Image>(root), isOfSprite);
}

QImage WindowDriver::picture()
{
    wait(0);
    return window->window().grabWindow();
}

// The root itself is included. Its own parents are not looked at, so a root inside a hidden parent
// still counts as shown.
std::vector<DisplayObject*> WindowDriver::shownBelow(DisplayObject* root) const
{
    std::vector<DisplayObject*> found;
    collectShown(root ? root : Stage::current(), found);
    return found;
}

// Looks at the middle alone and does not notice if something covers it.
bool WindowDriver::isInView(const DisplayObject* object) const
{
    return QRectF(0, 0, window->stageWidth(), window->stageHeight()).contains(object->stageBounds().center());
}

void WindowDriver::sendMouse(QEvent::Type type, QPointF at)
{
    // A move names no button as its cause but reports the left one as held, and a release the
    // other way round. So moveTo() is a drag even without a press() before it.
    QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window->window(), &event);
    wait(kFrame);
}

// Leaves the finger down at `from + by`, and the caller has to lift it. 80 ms make 5 moves, and
// less than a frame still makes one.
void WindowDriver::slide(QPointF from, QPointF by, int milliseconds)
{
    press(from);
    const int steps = std::max(1, milliseconds / kFrame);
    for (int step = 1; step <= steps; ++step)
        moveTo(from + by * step / steps);
}
