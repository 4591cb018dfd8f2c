#pragma once

#include "platform/display/NativeStage.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "support/Printers.h"

#include <QDateTime>
#include <QEvent>
#include <QImage>
#include <gtest/gtest.h>

/// A pair of hands and eyes on the real window, on virtual time: it sends the pointer and key events that
/// the window system would, and reads what the display tree shows.
class WindowDriver {
public:
    /// The moment at which virtual time starts: noon on 5 March 2026.
    static QDateTime startTime() { return {QDate(2026, 3, 5), QTime(12, 0)}; }

    WindowDriver();
    virtual ~WindowDriver();

    void openWindow(QSize size);
    NativeStage& nativeStage() const { return *window; }

    /// Lets virtual time pass.
    void wait(int milliseconds);

    /// A frame passes after each of these.
    void press(QPointF at);
    void moveTo(QPointF at);
    void release(QPointF at);
    void tap(QPointF at);
    /// Taps the middle of the object, wherever it is.
    void tap(const DisplayObject* object);
    /// Taps the topmost text on display that reads so; fails the test if there is none in view.
    void tap(const QString& text);
    /// Moves the finger and rests it before lifting, so that nothing is thrown.
    void drag(QPointF from, QPointF by);
    /// Moves the finger in that many milliseconds and lifts it at speed.
    void flick(QPointF from, QPointF by, int milliseconds = 80);
    void turnWheel(QPointF at, int notchesDown);
    void type(const QString& text);
    void pressKey(Qt::Key key, const QString& text = {});
    void pressBack() { pressKey(Qt::Key_Escape); }
    /// Taps a text box, deletes what it holds and types.
    void fillIn(const DisplayObject* box, const QString& text);
    /// Drags the scrollers around the object until it is well in view.
    void scrollTo(const DisplayObject* object);

    /// The objects of that class that are shown (neither hidden nor transparent, but perhaps scrolled out
    /// of view), in drawing order, below `root` or on the whole stage.
    template <typename Object>
    std::vector<Object*> all(DisplayObject* root = nullptr) const
    {
        std::vector<Object*> found;
        for (DisplayObject* each : shownBelow(root)) {
            if (auto* object = dynamic_cast<Object*>(each))
                found.push_back(object);
        }
        return found;
    }

    /// The first of them, or null.
    template <typename Object>
    Object* find(DisplayObject* root = nullptr) const
    {
        const auto found = all<Object>(root);
        return found.empty() ? nullptr : found.front();
    }

    /// The texts of the labels and text fields that are shown, in drawing order.
    QStringList texts(DisplayObject* root = nullptr) const;
    bool shows(const QString& text) const { return texts().contains(text); }
    /// The topmost label or text field that reads so, one in view before any other; or null.
    DisplayObject* findText(const QString& text) const;
    /// Whether an image of that sprite is shown.
    bool showsSprite(const Texture& sprite, DisplayObject* root = nullptr) const;

    /// What the window really draws.
    QImage picture();

private:
    std::vector<DisplayObject*> shownBelow(DisplayObject* root) const;
    bool isInView(const DisplayObject* object) const;
    void sendMouse(QEvent::Type type, QPointF at);
    void slide(QPointF from, QPointF by, int milliseconds);

    std::unique_ptr<NativeStage> window;
};
