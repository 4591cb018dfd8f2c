#include "JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

JsonText::JsonText(int number)
    : bytes(QByteArray::number(number))
{
}

// Qt writes no bare text, so it is written as an array of one and the brackets are cut off.
JsonText::JsonText(const QString& text)
    : bytes(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1))
{
}

JsonText::JsonText(char open, const QByteArrayList& parts, char close)
    : bytes(open + parts.join(',') + close)
{
}

JsonText JsonText::array(const QList<JsonText>& values)
{
    QByteArrayList parts;
    for (const JsonText& value : values)
        parts << value.utf8();
    return {'[', parts, ']'};
}

JsonText JsonText::object(const Members& members)
{
    QByteArrayList parts;
    for (const auto& [key, value] : members)
        parts << JsonText(key).utf8() + ':' + value.utf8();
    return {'{', parts, '}'};
}
