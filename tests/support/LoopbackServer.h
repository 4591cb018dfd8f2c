#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <thread>
#include <vector>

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
    /// Sends more bytes to every request that is being held, and waits until they have left. The requests
    /// stay held.
    void send(const QByteArray& more);
    /// Answers with these bytes and then with a body of no end, as fast as the client takes it, until the
    /// client hangs up, `limit` bytes have gone or 20 seconds have passed.
    void flood(const QString& target, const QByteArray& headers, qint64 limit);
    /// From now on connections are refused.
    void stop() { server.close(); }

    /// Whether a client is still waiting on a held request.
    bool isHolding() const;
    /// Whether a flood is still going.
    bool isFlooding() const { return floodsUnderWay > 0; }

    QList<Request> requests;
    /// How many bytes the floods have handed to the system, which holds some of them for the client.
    std::atomic<qint64> flooded = 0;

private:
    struct Script {
        QByteArray response;
        bool holds = false;
        qint64 flood = 0;
    };

    void read(QTcpSocket* client);
    void keepSending(int descriptor, QByteArray start, qint64 limit, const std::stop_token& stop);

    QHash<QString, Script> scripts;
    QList<QPointer<QTcpSocket>> held;
    QTcpServer server;
    quint16 port = 0;
    std::atomic<int> floodsUnderWay = 0;
    // Last, so that they stop before anything that they use is gone.
    std::vector<std::jthread> floods;
};
