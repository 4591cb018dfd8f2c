#pragma once

#include <QList>
#include <QString>

/// A JSON value as text. Unlike `QJsonObject`, it keeps an object's keys in the order given.
class JsonText {
public:
    using Members = QList<std::pair<QString, JsonText>>;

    JsonText(int number);
    JsonText(const QString& text);
    static JsonText array(const QList<JsonText>& values);
    static JsonText object(const Members& members);

    const QByteArray& utf8() const { return bytes; }

private:
    JsonText(char open, const QByteArrayList& parts, char close);

    QByteArray bytes;
};
