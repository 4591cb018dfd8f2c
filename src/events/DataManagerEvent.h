#pragma once

#include "core/BlogPost.h"
#include "platform/io/IOErrorEvent.h"

#include <QJsonDocument>

#include <variant>

/// What `DataManager` announces.
class DataManagerEvent : public Event {
public:
    static inline const QString LOCAL_DATA_LOADED = QStringLiteral("LOCAL_DATA_LOADED");
    static inline const QString SPONSOR_BANNER_LOADED = QStringLiteral("SPONSOR_BANNER_LOADED");
    static inline const QString LOADING_ERROR = QStringLiteral("LOADING_ERROR");
    static inline const QString POST_LIST_LOADED = QStringLiteral("POST_LIST_LOADED");
    static inline const QString POST_LOADED = QStringLiteral("POST_LOADED");
    static inline const QString MEASUREMENT_ADDED = QStringLiteral("MEASUREMENT_ADDED");
    static inline const QString MEASUREMENT_DELETED = QStringLiteral("MEASUREMENT_DELETED");

    /// Nothing, the blog's posts in the form of its reply, or the failure notice of the news list.
    using Payload = std::variant<std::monostate, QJsonDocument, IOErrorEvent>;

    explicit DataManagerEvent(QString type, bool bubbles = false, bool cancelable = false, Payload data = {})
        : Event(std::move(type), bubbles, cancelable)
        , data(std::move(data))
    {
    }

    /// The payload of `POST_LIST_LOADED`, as records.
    QList<BlogPost> posts() const
    {
        const auto* reply = std::get_if<QJsonDocument>(&data);
        return reply ? BlogPost::listFromJson(*reply) : QList<BlogPost>();
    }

    /// The text of the failure notice that came with `LOADING_ERROR`, if one did.
    QString errorText() const
    {
        const auto* notice = std::get_if<IOErrorEvent>(&data);
        return notice ? notice->text : QString();
    }

    Payload data;
};
