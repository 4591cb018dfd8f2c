#pragma once

#include <QJsonArray>
#include <QJsonObject>

/// Where the application asks a site for its posts.
inline const QString kPostList = QStringLiteral("/wp-json/wp/v2/posts?_embed=wp:featuredmedia");

/// One entry of that list, as a site writes it. Without a thumbnail's address it has no featured picture.
inline QJsonObject wordPressPost(int id, const QString& link, const QString& title, const QString& excerpt,
                                 const QString& thumbnail = {})
{
    QJsonObject post{{"id", id},
                     {"link", link},
                     {"title", QJsonObject{{"rendered", title}}},
                     {"excerpt", QJsonObject{{"rendered", excerpt}}}};
    if (thumbnail.isEmpty())
        return post;

    QJsonObject media{{"source_url", thumbnail}};
    for (const char* key : {"thumbnail", "sizes", "media_details"})
        media = QJsonObject{{key, media}};
    post["_embedded"] = QJsonObject{{"wp:featuredmedia", QJsonArray{media}}};
    return post;
}
