#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

/// A scripted HTTP server on the loopback interface. A target that it was not told of gets a 404.
class LoopbackServer {
public:
    struct Request {
        QByteArray method;
        /// The path with its query.
        QString target;
        QByteArray headers;
        QByteArray body;
    };

    LoopbackServer();

    /// The server's base address, followed by the target.
    QString address(const QString& target = {}) const;

    void serve(const QString& target, const QByteArray& body, int status = 200);
    /// Answers with exactly these bytes, and hangs up.
    void serveRaw(const QString& target, const QByteArray& response);
    /// Sends these bytes, if any, and then stays silent until `release`.
    void hold(const QString& target, const QByteArray& start = {});
    /// Answers the oldest request that is being held.
    void release(const QByteArray& body, int status = 200);
    /// From now on connections are refused.
    void stop() { server.close(); }

    /// Whether a client is still waiting on a held request.
    bool isHolding() const;

    QList<Request> requests;

private:
    struct Script {
        QByteArray response;
        bool holds = false;
    };

    void read(QTcpSocket* client);

    QHash<QString, Script> scripts;
    QList<QPointer<QTcpSocket>> held;
    QTcpServer server;
    quint16 port = 0;
};
