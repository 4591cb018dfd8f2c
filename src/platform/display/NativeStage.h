#pragma once

#include "platform/events/EventDispatcher.h"

#include <QSize>

class QQmlEngine;
class QQuickWindow;
class QQuickItem;

/// The application's window. It never scales its content and aligns it to the top left, so that one unit
/// is one real pixel. Sends `Event::RESIZE` when it gets a size, and turns the back key into `Device`'s
/// key notice.
class NativeStage : public EventDispatcher {
public:
    NativeStage();
    ~NativeStage() override;

    /// Opens the window with a fixed size in real pixels.
    void show(QSize size);

    int stageWidth() const;
    int stageHeight() const;

    QQuickWindow& window() const { return *quickWindow; }
    /// The item whose coordinates are real pixels.
    QQuickItem& surface() const { return *pixelSurface; }

    /// Makes the stock items; started when it is first needed.
    QQmlEngine& qmlEngine();
    /// Starts the engine and the font system now, which takes longer than a frame, so that the first text
    /// box need not.
    void prepareStockItems();

private:
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> quickWindow;
    QQuickItem* pixelSurface;
};
