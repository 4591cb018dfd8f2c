#pragma once

#include "platform/io/Loader.h"

#include <QStringList>

/// The connection that a stream plays on. Without a server, streams come straight from their addresses.
struct NetConnection {
    QString server;
};

/// A video stream. Nothing shows video, so it only reports whether its address opens: `Event::COMPLETE` when
/// the first bytes are there, else `Event::IO_ERROR`.
class NetStream : public Loader {
public:
    static inline const QString DEFAULT_PEER = QStringLiteral("server");

    explicit NetStream(NetConnection connection, QString peerId = DEFAULT_PEER, QObject* owner = nullptr)
        : Loader(owner)
        , connection(std::move(connection))
        , peer_id(std::move(peerId))
    {
    }

    void play(const QString& address, const QStringList& furtherArguments = {})
    {
        arguments = furtherArguments;
        load(address);
    }

    const NetConnection connection;
    const QString peer_id;
    /// The further arguments of the last `play`.
    QStringList arguments;

protected:
    QString accept(const QByteArray&) override { return {}; }
    bool needsOnlyTheStart() const override { return true; }
};
