#pragma once

#include "platform/events/EventDispatcher.h"

/// The dialog that asks the user to rate the application. It answers with plain events of the five types
/// below, and may throw a `std::exception` while it is being set up.
///
/// This class itself is the service of a device that has no such dialog; a real one overrides at least
/// `isSupported` and `showDialog`.
class RatingService : public EventDispatcher {
public:
    static inline const QString DIALOG_DISPLAYED = QStringLiteral("rating:displayed");
    static inline const QString DIALOG_CANCELLED = QStringLiteral("rating:cancelled");
    static inline const QString SELECTED_RATE = QStringLiteral("rating:rate");
    static inline const QString SELECTED_LATER = QStringLiteral("rating:later");
    static inline const QString SELECTED_DECLINE = QStringLiteral("rating:decline");

    using EventDispatcher::EventDispatcher;

    virtual bool isSupported() const { return false; }
    virtual void showDialog() { }

    virtual QString version() const;
    /// A line for the debug console.
    virtual QString state() const;
    virtual void applicationLaunched() { ++launches; }
    /// Counts the event, and shows the dialog when automatic prompting is on and enough have been counted.
    virtual void addSignificantEvent();

    /// The address of the application's page in the store of this device's system.
    QString storePage() const;

    bool auto_prompt = true;
    int significant_events_until_prompt = 0;
    QString title;
    QString message;
    QString rate_label;
    QString decline_label;
    QString later_label;
    QString android_store_id;
    QString ios_store_id;

private:
    int launches = 0;
    int significantEvents = 0;
};
