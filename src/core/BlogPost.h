#pragma once

#include <QList>
#include <QString>

class QJsonDocument;

/// One entry of the news list.
struct BlogPost {
    /// Reads the post list of a WordPress site. An address that is not http or https is left empty.
    static QList<BlogPost> listFromJson(const QJsonDocument& reply);

    qint64 id = 0;
    QString url;
    /// HTML, as is the excerpt.
    QString title;
    QString excerpt;
    /// The address of the featured picture's thumbnail; empty when there is none.
    QString thumbnail;
};
