/*
 * Defines the event with which an advertising service reports back to its listeners. The type
 * tells what happened, and the prefixes `advert:` and `interstitial:` keep the two groups of
 * notices apart, so that each has an error of its own.
 */
#pragma once

#include "platform/events/Event.h"

/// A notice of the `AdvertsService`.
class AdvertEvent : public Event {
public:
    static inline const QString RECEIVED_AD = QStringLiteral("advert:received");
    static inline const QString AD_ERROR = QStringLiteral("advert:error");
    static inline const QString USER_SHOW_AD = QStringLiteral("advert:userShow");
    static inline const QString USER_DISMISSED = QStringLiteral("advert:userDismissed");
    static inline const QString USER_LEAVE = QStringLiteral("advert:userLeave");
    static inline const QString INTERSTITIAL_LOADED = QStringLiteral("interstitial:loaded");
    static inline const QString INTERSTITIAL_ERROR = QStringLiteral("interstitial:error");
    static inline const QString INTERSTITIAL_DISMISSED = QStringLiteral("interstitial:dismissed");

    // The message stays empty unless given, so the notices that report no error need only a type.
    explicit AdvertEvent(QString type, QString message = {})
        : Event(std::move(type))
        , message(std::move(message))
    {
    }

    /// What went wrong, for the two error notices.
    QString message;
};
