#include "support/LoopbackServer.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QByteArray response(const QByteArray& body, int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

LoopbackServer::LoopbackServer()
{
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on the loopback interface");
    port = server.serverPort();
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
        while (QTcpSocket* client = server.nextPendingConnection()) {
            QObject::connect(client, &QTcpSocket::readyRead, &server, [this, client] { read(client); });
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

QString LoopbackServer::address(const QString& target) const
{
    return "http://127.0.0.1:" + QString::number(port) + target;
}

void LoopbackServer::serve(const QString& target, const QByteArray& body, int status)
{
    serveRaw(target, response(body, status));
}

void LoopbackServer::serveRaw(const QString& target, const QByteArray& response)
{
    scripts[target] = {response, false};
}

void LoopbackServer::hold(const QString& target, const QByteArray& start)
{
    scripts[target] = {start, true};
}

void LoopbackServer::release(const QByteArray& body, int status)
{
    if (held.isEmpty())
        qFatal("No request is being held");
    if (QTcpSocket* client = held.takeFirst()) {
        client->write(response(body, status));
        client->disconnectFromHost();
    }
}

bool LoopbackServer::isHolding() const
{
    return std::ranges::any_of(
        held, [](const auto& client) { return client && client->state() == QTcpSocket::ConnectedState; });
}

void LoopbackServer::read(QTcpSocket* client)
{
    static const QRegularExpression lengthHeader("content-length: *([0-9]+)",
                                                 QRegularExpression::CaseInsensitiveOption);
    const QByteArray text = client->peek(client->bytesAvailable());
    const qsizetype end = text.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray headers = text.left(end);
    const QByteArray body = text.mid(end + 4);
    if (body.size() < lengthHeader.match(QString::fromLatin1(headers)).captured(1).toInt())
        return;

    client->readAll();
    const QByteArrayList words = headers.split(' ');
    requests.append({words.value(0), words.value(1), headers, body});
    const Script script = scripts.value(requests.last().target, {response("Not found", 404), false});
    client->write(script.response);
    if (script.holds)
        held.append(client);
    else
        client->disconnectFromHost();
}
