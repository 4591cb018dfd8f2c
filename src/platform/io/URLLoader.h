#pragma once

#include "platform/io/Loader.h"

#include <QMap>

/// The name/value pairs of a form or of a reply in the standard URL encoding.
using URLVariables = QMap<QString, QString>;

/// Loads text or raw bytes, and posts forms.
class URLLoader : public Loader {
public:
    using Loader::Loader;

    void post(const QString& address, const URLVariables& form);

    /// What the last completed load brought: as it came, as UTF-8 text, and as URL-encoded pairs.
    const QByteArray& bytes() const { return data; }
    /// A leading byte-order mark is not part of the text.
    QString text() const;
    URLVariables variables() const;

protected:
    QString accept(const QByteArray& bytes) override;

private:
    QByteArray data;
};
