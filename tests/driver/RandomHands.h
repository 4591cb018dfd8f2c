#pragma once

#include "driver/WindowDriver.h"

#include <QRandomGenerator>

/// An impatient user: makes one gesture after another, chosen by a seed, and seldom waits for the last one
/// to take effect.
class RandomHands {
public:
    RandomHands(WindowDriver& driver, quint32 seed);

    /// Makes one gesture, and perhaps pauses after it.
    void act();
    /// The latest gestures, oldest first, for a failure's message.
    std::string latestGestures() const { return journal.join('\n').toStdString(); }

    /// From 0 to `count` - 1.
    int below(qsizetype count) { return random.bounded(int(count)); }
    bool onceIn(int times) { return below(times) == 0; }

    template <typename Choices>
    auto oneOf(const Choices& choices)
    {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }

    /// Whether a tap on the middle of the object would reach it.
    static bool isWithinReach(const Sprite* object);

private:
    void tapControl();
    void tapFarControl();
    void tapAnywhere();
    void doubleTap();
    void drag();
    void flick();
    void turnWheel();
    void typeAnything();
    void fillInForm();
    void pressBack();
    void pressBackWhileTouching();
    void pause();

    bool feelsLikeLeaving();
    QPointF anyPlace();
    QPointF anyControl();
    QPointF anyStroke();
    void note(const QString& gesture, QPointF at = {});

    WindowDriver& driver;
    QRandomGenerator random;
    /// Of this many chances to leave a screen, one is taken. Some walks race about, others linger.
    int patience;
    QStringList journal;
};
