#pragma once

#include <QString>

/// How the next change of screen slides. Each value holds until it is written again.
struct SlideSettings {
    /// The new screen comes in from the right edge.
    static inline const QString DIRECTION_LEFT = QStringLiteral("left");
    static inline const QString DIRECTION_RIGHT = QStringLiteral("right");
    /// Only the new screen moves.
    static inline const QString TYPE_SLIDE_OVER = QStringLiteral("over");
    /// The old screen slides out with the new one.
    static inline const QString TYPE_PUSH = QStringLiteral("push");

    static constexpr double USUAL_TIME = 0.5;

    /// In seconds.
    double time = USUAL_TIME;
    QString direction = DIRECTION_LEFT;
    QString type = TYPE_SLIDE_OVER;
    /// Whether the slide waits for the old screen's `doTransitionOut`.
    bool old_screen_transition_matters = false;
};
