/*
 * A small HTTP server on the loopback interface that answers each target as a test has scripted
 * it. The scripting calls only store an entry; when a complete request arrives, read records it,
 * looks up its target and then answers and closes, holds the connection for send and release, or
 * starts a thread that floods it. Everything but the flood runs on Qt's event loop, which
 * therefore has to run for a request to be taken.
 */
#include "support/LoopbackServer.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <algorithm>

#include <sys/socket.h>
#include <unistd.h>

namespace {

QByteArray response(const QByteArray& body, int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

LoopbackServer::LoopbackServer()
{
    // No port is given, so the system picks a free one and address has to be asked for it.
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

// The start is sent as soon as the request is read, and the connection then stays open until
// release.
void LoopbackServer::hold(const QString& target, const QByteArray& start)
{
    scripts[target] = {start, true};
}

void LoopbackServer::flood(const QString& target, const QByteArray& headers, qint64 limit)
{
    scripts[target] = {headers, false, limit};
}

void LoopbackServer::release(const QByteArray& body, int status)
{
    if (held.isEmpty())
        qFatal("No request is being held");
    // Requests are released oldest first. One whose client is already gone still uses up its turn,
    // but nothing is written.
    if (QTcpSocket* client = held.takeFirst()) {
        client->write(response(body, status));
        client->disconnectFromHost();
    }
}

void LoopbackServer::send(const QByteArray& more)
{
    for (QTcpSocket* client : held) {
        if (client && client->state() == QTcpSocket::ConnectedState) {
            client->write(more);
            // Pushes the bytes out now, without waiting for the event loop to run.
            client->waitForBytesWritten(1000);
        }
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
    // Only peeks, so a request that arrives in pieces stays buffered and is looked at from its
    // start on the next readyRead. With a content length of 5 and 3 bytes there, it waits; without
    // that header the length counts as 0.
    const QByteArray text = client->peek(client->bytesAvailable());
    const qsizetype end = text.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray headers = text.left(end);
    const QByteArray body = text.mid(end + 4);
    if (body.size() < lengthHeader.match(QString::fromLatin1(headers)).captured(1).toInt())
        return;

    // Takes the request out of the buffer, so that later data does not make it count twice.
    client->readAll();
    const QByteArrayList words = headers.split(' ');
    requests.append({words.value(0), words.value(1), headers, body});
    const Script script = scripts.value(requests.last().target, {response("Not found", 404), false});
    if (script.flood > 0) {
        // Sent from a thread of its own, which the client's event loop cannot slow down, on a copy of the
        // connection that the socket leaves open.
        ++floodsUnderWay;
        const int descriptor = ::dup(int(client->socketDescriptor()));
        floods.emplace_back([this, descriptor, script](const std::stop_token& stop) {
            keepSending(descriptor, script.response, script.flood, stop);
        });
        return;
    }
    client->write(script.response);
    if (script.holds)
        held.append(client);
    else
        client->disconnectFromHost();
}

// Owns the descriptor and closes it at the end, after a shutdown that also ends the connection for
// the socket it was copied from. Sends the start, then filler, until the limit, 20 seconds, a stop
// request or a lost client. The start counts towards the limit, and the last send may go past it.
void LoopbackServer::keepSending(int descriptor, QByteArray start, qint64 limit, const std::stop_token& stop)
{
    static const QByteArray chunk(1 << 20, 'x');
    // Blocked by a client that reads no more, a send still comes back now and then to look at the time.
    const timeval pause{0, 100'000};
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &pause, sizeof pause);
    const QDeadlineTimer patience(20'000);
    QByteArrayView rest = start;
    for (qint64 total = 0; total < limit && !patience.hasExpired() && !stop.stop_requested();) {
        if (rest.isEmpty())
            rest = chunk;
        // MSG_NOSIGNAL turns a hang-up into an error return, where SIGPIPE would end the whole
        // test process.
        const ssize_t sent = ::send(descriptor, rest.data(), size_t(rest.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            break; // the client has hung up
        if (sent > 0) {
            total += sent;
            flooded += sent;
            rest = rest.sliced(sent);
        }
    }
    ::shutdown(descriptor, SHUT_RDWR);
    ::close(descriptor);
    --floodsUnderWay;
}
