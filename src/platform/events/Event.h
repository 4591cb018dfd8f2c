#pragma once

#include <QString>

#include <utility>

class EventDispatcher;

/// A notice sent to listeners. Its type is a text, so that a screen's request can travel as an event too.
class Event {
public:
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString SELECT = QStringLiteral("select");
    static inline const QString TRIGGERED = QStringLiteral("triggered");

    explicit Event(QString type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type))
        , bubbles(bubbles)
        , cancelable(cancelable)
    {
    }
    virtual ~Event() = default;

    QString type;
    /// Whether the event goes on to the parents of the display object on which it was dispatched.
    bool bubbles;
    bool cancelable;
    /// Where the event was dispatched.
    EventDispatcher* target = nullptr;
};
