#pragma once

#include <QList>
#include <QString>

class QJsonDocument;

/// One entry of the news list.
struct BlogPost {
    /// A WordPress site sends at most this many posts a page, and the list asks for the first page.
    static constexpr qsizetype kMostPosts = 100;

    /// Reads the post list of a WordPress site: of its first 100 entries, the posts that have a title that
    /// shows some text or a link. An address that is not http or https is left empty.
    static QList<BlogPost> listFromJson(const QJsonDocument& reply);
    /// The posts as a list that `listFromJson` reads back, with nothing else of the site's reply.
    static QJsonDocument listToJson(const QList<BlogPost>& posts);

    qint64 id = 0;
    QString url;
    /// HTML, as is the excerpt.
    QString title;
    QString excerpt;
    /// The address of the featured picture's thumbnail; empty when there is none.
    QString thumbnail;
};
