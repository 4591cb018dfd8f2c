/*
 * Counts significant events to decide when to prompt, and builds the store address from the
 * device's system description.
 */
#include "platform/device/RatingService.h"

#include "Settings.h"
#include "platform/device/Device.h"

#include <QCoreApplication>

QString RatingService::version() const
{
    return QCoreApplication::applicationVersion();
}

QString RatingService::state() const
{
    return QStringLiteral("%1 launches, %2 significant events").arg(launches).arg(significantEvents);
}

void RatingService::addSignificantEvent()
{
    // Equality prompts once: with 3, the third event shows the dialog and the fourth does not.
    if (++significantEvents == significant_events_until_prompt && auto_prompt)
        showDialog();
}

QString RatingService::storePage() const
{
    if (Device::systemDescription().contains("iOS"))
        return Settings::ios_store_url + ios_store_id;
    return Settings::android_store_url + android_store_id;
}
