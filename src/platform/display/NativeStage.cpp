/*
 * Joins a Qt Quick window to the stage and the clock. The clock's frame requests become window
 * updates; these return as `UpdateRequest` events, which run the clock's frame before Qt draws, or
 * are put off when they come too early. Keys go to the device's events or the stage, and pointer
 * events become stage touches in physical pixels, while gestures that begin over a native view are
 * left to Qt. Sizes are converted by the device pixel ratio both ways.
 */
#include "platform/display/NativeStage.h"

#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/KeyboardEvent.h"
#include "platform/device/Timer.h"
#include "platform/display/Stage.h"
#include "platform/display/render/TexturePage.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <cmath>
#include <optional>

namespace {

/// Follows touches at the window, where no item can take them away from another.
class StageWindow : public QQuickWindow {
public:
    explicit StageWindow(NativeStage& owner)
        : owner(owner)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            // On virtual time, frames pass when the clock is advanced and are drawn only for a picture.
            if (Clock::isVirtual() || postponeEarlyFrame())
                return true;
            // The clock's frame runs first, so that the base class draws what it has changed.
            runFrame();
            break;
        case QEvent::Resize:
            // One surface unit is one physical pixel: at a ratio of 2 the scale is 0.5.
            owner.surface().setScale(1 / devicePixelRatio());
            owner.dispatchEventWith(Event::RESIZE);
            break;
        case QEvent::KeyPress:
            if (takeKey(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        default:
            if (Stage::current() && takePointer(*Stage::current(), *event))
                return true;
        }
        return QQuickWindow::event(event);
    }

private:
    void runFrame()
    {
        // Taken before the frame runs, so its own work counts towards the interval: at 60 Hz the
        // next is due 16 ms after this.
        const double start = Clock::elapsed();
        Clock::runFrame();
        // Rounded down, so that a display which does hold frames back is still the one to set the pace.
        nextFrameDue = Clock::isAnimating() ? start + std::floor(1000 / screen()->refreshRate()) : 0;
    }

    /// Where nothing waits for the display's refresh, a movement would be drawn as fast as the processor can.
    bool postponeEarlyFrame()
    {
        // Fractions are cut off: with 3.7 ms left the timer waits 3, and the 0.7 left afterwards
        // counts as due. A due time of 0 draws at once.
        const int early = int(nextFrameDue - Clock::elapsed());
        if (early <= 0) {
            postponedFrame.stop();
            return false;
        }
        postponedFrame.start(
            early, [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest)); });
        return true;
    }

    // Escape serves as a back key too. Repeats of either are swallowed, so holding it down
    // announces one press; other keys go to the stage.
    bool takeKey(QKeyEvent& key)
    {
        if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back)
            return Stage::current() && Stage::current()->type(key);

        KeyboardEvent back(KeyboardEvent::Key::Back);
        if (!key.isAutoRepeat())
            Device::events().dispatchEvent(back);
        // A phone has a default for a back key that nobody took; the desktop has none.
        key.setAccepted(key.isAutoRepeat() || back.isDefaultPrevented());
        return true;
    }

    bool takePointer(Stage& stage, QEvent& event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return takeMouse(stage, static_cast<QMouseEvent&>(event));
        case QEvent::MouseButtonDblClick: // both of its presses come as such too
            return !isForNativeView;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return takeFingers(stage, static_cast<QTouchEvent&>(event));
        case QEvent::TouchCancel:
            finger.reset();
            stage.cancelTouch();
            return !isForNativeView;
        case QEvent::Wheel: {
            const auto& wheel = static_cast<QWheelEvent&>(event);
            const QPointF at = inPixels(wheel.position());
            if (stage.isNativeViewAt(at))
                return false;
            // The sign is turned round, so scrolling down is positive: an angle delta of (0, -240)
            // gives (0, 2).
            const QPointF notches = QPointF(wheel.angleDelta()) / -QWheelEvent::DefaultDeltasPerStep;
            stage.turnWheel(at, wheel.modifiers() & Qt::ShiftModifier ? notches.transposed() : notches);
            return true;
        }
        default:
            return false;
        }
    }

    bool takeMouse(Stage& stage, const QMouseEvent& mouse)
    {
        const QPointF at = inPixels(mouse.position());
        // A move has no `button()` of its own, so the held ones are read; without the left one it
        // is left to Qt.
        if (mouse.type() == QEvent::MouseMove)
            return mouse.buttons() & Qt::LeftButton && follow(stage, TouchPhase::Moved, at);
        if (mouse.button() != Qt::LeftButton)
            return true;
        return follow(stage, mouse.isBeginEvent() ? TouchPhase::Began : TouchPhase::Ended, at);
    }

    /// The first finger down is followed; others are passed over until it is lifted.
    bool takeFingers(Stage& stage, QTouchEvent& fingers)
    {
        if (fingers.type() == QEvent::TouchBegin)
            finger.reset();
        for (const QEventPoint& point : fingers.points()) {
            const QPointF at = inPixels(point.scenePosition());
            if (!finger && point.state() == QEventPoint::Pressed) {
                finger = point.id();
                follow(stage, TouchPhase::Began, at);
            } else if (finger == point.id() && point.state() == QEventPoint::Updated) {
                follow(stage, TouchPhase::Moved, at);
            } else if (finger == point.id() && point.state() == QEventPoint::Released) {
                finger.reset();
                follow(stage, TouchPhase::Ended, at);
            }
        }
        // Qt would turn an unaccepted touch into mouse events, and the same press would arrive
        // twice.
        fingers.accept();
        return !isForNativeView;
    }

    bool follow(Stage& stage, TouchPhase phase, QPointF at)
    {
        // Decided at the press and kept for the whole gesture, so a drag that leaves a native view
        // still belongs to it.
        if (phase == TouchPhase::Began)
            isForNativeView = stage.isNativeViewAt(at);
        if (!isForNativeView)
            stage.touch(phase, at);
        return !isForNativeView;
    }

    QPointF inPixels(QPointF point) const { return point * devicePixelRatio(); }

    NativeStage& owner;
    double nextFrameDue = 0;
    Timer postponedFrame;
    std::optional<int> finger;
    bool isForNativeView = false;
};

std::unique_ptr<QQuickWindow> makeWindow(NativeStage& owner)
{
    // Coloured fringes would show wherever text fades or slides. Qt reads this as it makes its first window.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    return std::make_unique<StageWindow>(owner);
}

} // namespace

NativeStage::NativeStage()
    : quickWindow(makeWindow(*this))
    , pixelSurface(new QQuickItem(quickWindow->contentItem()))
{
    pixelSurface->setTransformOrigin(QQuickItem::TopLeft);
    quickWindow->setColor(Qt::white);
    // Textures belong to the scene graph and must not outlive it.
    connect(quickWindow.get(), &QQuickWindow::sceneGraphInvalidated, &TexturePage::releaseAll);
    Clock::setFrameSource([this] { quickWindow->update(); });
}

NativeStage::~NativeStage()
{
    // The function given to the clock captures `this`, so it must go before the window does.
    Clock::setFrameSource(nullptr);
}

void NativeStage::show(QSize size)
{
    // `size` is in physical pixels: 800 by 600 at a ratio of 2 makes a window of 400 by 300. Equal
    // minimum and maximum keep the user from resizing it.
    const QSize fixed = size / quickWindow->devicePixelRatio();
    quickWindow->setMinimumSize(fixed);
    quickWindow->setMaximumSize(fixed);
    quickWindow->resize(fixed);
    quickWindow->show();
}

int NativeStage::stageWidth() const
{
    return qRound(quickWindow->width() * quickWindow->devicePixelRatio());
}

int NativeStage::stageHeight() const
{
    return qRound(quickWindow->height() * quickWindow->devicePixelRatio());
}

QQmlEngine& NativeStage::qmlEngine()
{
    if (!engine)
        engine = std::make_unique<QQmlEngine>();
    return *engine;
}

void NativeStage::prepareStockItems()
{
    // The component is compiled only to load Qt Quick's types ahead of use, and listing the
    // families fills the font database.
    QQmlComponent(&qmlEngine()).setData("import QtQuick; Item { Text {} TextInput {} }", QUrl());
    QFontDatabase::families();
}
