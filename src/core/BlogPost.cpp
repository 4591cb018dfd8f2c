#include "core/BlogPost.h"

#include "platform/io/WebAddress.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString webAddress(const QJsonValue& value)
{
    return isWebAddress(value.toString()) ? value.toString() : QString();
}

} // namespace

QList<BlogPost> BlogPost::listFromJson(const QJsonDocument& reply)
{
    QList<BlogPost> posts;
    for (const QJsonValue post : reply.array()) {
        if (!post.isObject())
            continue;
        const QJsonValue picture = post["_embedded"]["wp:featuredmedia"][0];
        posts.append({.id = post["id"].toInteger(),
                      .url = webAddress(post["link"]),
                      .title = post["title"]["rendered"].toString(),
                      .excerpt = post["excerpt"]["rendered"].toString(),
                      .thumbnail = webAddress(picture["media_details"]["sizes"]["thumbnail"]["source_url"])});
    }
    return posts;
}
