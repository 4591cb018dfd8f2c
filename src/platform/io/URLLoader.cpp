/*
 * Turns name/value pairs into a form body and a reply back into pairs, with a space written as '+'
 * both ways. accept keeps the raw bytes, and text and variables decode them anew on each call.
 */
#include "platform/io/URLLoader.h"

#include <QUrl>

namespace {

QByteArray encoded(const QString& text)
{
    // The space is left out of percent-encoding so that it can become '+'. A real plus is "%2B" by
    // then, so "a +" gives "a+%2B".
    return QUrl::toPercentEncoding(text, " ").replace(' ', '+');
}

QString decoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8().replace('+', ' '));
}

} // namespace

void URLLoader::post(const QString& address, const URLVariables& form)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : form.asKeyValueRange())
        pairs << encoded(name) + '=' + encoded(value);
    close();
    request(address, pairs.join('&'));
}

QString URLLoader::text() const
{
    const QByteArrayView mark = "\xEF\xBB\xBF";
    return QString::fromUtf8(QByteArrayView(data).sliced(data.startsWith(mark) ? mark.size() : 0));
}

URLVariables URLLoader::variables() const
{
    URLVariables pairs;
    for (const QString& pair : text().trimmed().split('&')) {
        // Only the first '=' separates, so "a=b=c" gives a the value "b=c". A repeated name keeps
        // its last value.
        if (pair.contains('='))
            pairs.insert(decoded(pair.section('=', 0, 0)), decoded(pair.section('=', 1)));
    }
    return pairs;
}

QString URLLoader::accept(const QByteArray& bytes)
{
    data = bytes;
    return {};
}
