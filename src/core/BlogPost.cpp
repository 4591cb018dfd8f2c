/*
 * Converts between a WordPress post list in JSON and `BlogPost` values. Writing rebuilds the same
 * nesting that reading walks through, so a key changed in one direction has to change in the other
 * as well.
 */
#include "core/BlogPost.h"

#include "platform/io/WebAddress.h"
#include "platform/text/PlainText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString webAddress(const QJsonValue& value)
{
    return isWebAddress(value.toString()) ? value.toString() : QString();
}

QJsonObject rendered(const QString& html)
{
    return {{"rendered", html}};
}

// A row with neither shows nothing and leads nowhere. Only the start of a title is read, however long it is.
bool isShown(const BlogPost& post)
{
    return !post.url.isEmpty()
        || !PlainText::fromHtml(post.title, 40, PlainText::Spacing::OneParagraph).trimmed().isEmpty();
}

} // namespace

QList<BlogPost> BlogPost::listFromJson(const QJsonDocument& reply)
{
    QList<BlogPost> posts;
    const QJsonArray entries = reply.array();
    // The limit counts entries read, not posts kept, so a skipped entry still uses up a place. A
    // reply that is not an array yields an empty array here, and so an empty list.
    for (qsizetype index = 0; index < std::min(entries.size(), kMostPosts); ++index) {
        const QJsonValue post = entries[index];
        if (!post.isObject())
            continue;
        // A missing key or index gives an undefined value, whose text is empty. A post without a
        // picture thus needs no check at each level.
        const QJsonValue picture = post["_embedded"]["wp:featuredmedia"][0];
        const BlogPost read{.id = post["id"].toInteger(),
                            .url = webAddress(post["link"]),
                            .title = post["title"]["rendered"].toString(),
                            .excerpt = post["excerpt"]["rendered"].toString(),
                            .thumbnail =
                                webAddress(picture["media_details"]["sizes"]["thumbnail"]["source_url"])};
        if (isShown(read))
            posts.append(read);
    }
    return posts;
}

QJsonDocument BlogPost::listToJson(const QList<BlogPost>& posts)
{
    QJsonArray list;
    for (const BlogPost& post : posts) {
        QJsonObject entry{{"id", post.id},
                          {"link", post.url},
                          {"title", rendered(post.title)},
                          {"excerpt", rendered(post.excerpt)}};
        if (!post.thumbnail.isEmpty()) {
            QJsonObject media{{"source_url", post.thumbnail}};
            // Wraps from the inside out, so the last key ends up outermost: media_details, sizes,
            // thumbnail, source_url, the path that `listFromJson` follows.
            for (const char* key : {"thumbnail", "sizes", "media_details"})
                media = QJsonObject{{key, media}};
            entry["_embedded"] = QJsonObject{{"wp:featuredmedia", QJsonArray{media}}};
        }
        list.append(entry);
    }
    return QJsonDocument(list);
}
