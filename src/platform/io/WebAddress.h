#pragma once

#include <QString>
#include <QUrl>

/// Whether the text is a well-formed http or https address with a host. An address that came from the
/// network is loaded, shown or opened only if it is.
inline bool isWebAddress(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}
