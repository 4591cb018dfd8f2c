#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

class NativeStage;
class QKeyEvent;
class QQmlEngine;
class StockItem;

/// The display tree: the top of all that is shown, and the place where touches and keys find their way.
/// There is one at a time.
class Stage : public Sprite {
public:
    explicit Stage(NativeStage& nativeStage);
    ~Stage() override;

    static Stage* current();
    /// Whether textures keep their pixels, so that they come back after the graphics context was lost.
    static void setHandleLostContext(bool handle);

    /// Above 0, slanted edges are smoothed.
    int antiAliasing() const { return smoothing; }
    void setAntiAliasing(int level) { smoothing = level; }

    double stageWidth() const { return size.width(); }
    double stageHeight() const { return size.height(); }
    void setStageSize(QSizeF stageSize) { size = stageSize; }
    /// The part of the window, in real pixels, that the stage fills.
    void setViewPort(const QRectF& area);
    /// How far a finger must move before it drags.
    double dragThreshold() const { return size.width() / 60; }

    /// Makes the root object, the stage's first child.
    template <typename Root>
    void start()
    {
        add<Root>();
    }

    /// The item that takes typed text, or null. It loses the focus when a touch begins elsewhere.
    StockItem* focus() const;
    void setFocus(StockItem* editor);

    /// The window's input, with positions in its real pixels.
    void touch(TouchPhase phase, QPointF inWindow);
    void cancelTouch();
    void turnWheel(QPointF inWindow, QPointF notches);
    bool type(QKeyEvent& key);
    bool isNativeViewAt(QPointF inWindow);

    /// Makes the stock items.
    QQmlEngine& qmlEngine();

private:
    QPointF onStage(QPointF inWindow) const;
    void beginTouch(QPointF position);
    void deliverTouch();

    NativeStage& nativeStage;
    QSizeF size;
    QRectF viewPort;
    int smoothing = 0;
    Touch finger;
    std::vector<QPointer<DisplayObject>> touchRoute;
    QPointer<DisplayObject> focused;
};
