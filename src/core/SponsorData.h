#pragma once

#include <QJsonObject>
#include <QString>

/// The description of a sponsor.
struct SponsorData {
    static SponsorData fromJson(const QJsonObject& json)
    {
        return {json["url"].toString(), json["image"].toString()};
    }
    QJsonObject toJson() const { return {{"url", url}, {"image", image}}; }

    /// The sponsor's site.
    QString url;
    /// The address of the sponsor's picture.
    QString image;
};
