#pragma once

#include "platform/device/Timer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/io/IOErrorEvent.h"

#include <QByteArray>

#include <optional>

class QNetworkReply;

/// What all loaders share: fetches the bytes at one address at a time.
///
/// A load ends in exactly one `Event::COMPLETE` or `Event::IO_ERROR`, always later and never within the
/// call that started it. A new load, `close` and destruction drop the one under way, and hang up its
/// connection, without a notice.
class Loader : public EventDispatcher {
public:
    /// A transfer that brings nothing for this many milliseconds of the `Clock` has failed.
    static constexpr int STALL_TIMEOUT = 20'000;
    /// A transfer that has not ended this many milliseconds of the `Clock` after it began has failed, however
    /// steadily its bytes come.
    static constexpr int DEADLINE = 30'000;
    static constexpr qint64 MAX_BYTES = 16 << 20;

    explicit Loader(QObject* owner = nullptr);
    ~Loader() override;

    /// Loads a packaged path ("data/..."), a file address or an http or https address.
    virtual void load(const QString& address);
    /// For an address that came from the network: anything but http and https fails.
    void loadFromWeb(const QString& address);
    virtual void close();

    /// How many loads of all loaders are waiting for the network, which virtual time cannot hurry.
    static int networkLoadsUnderWay();

protected:
    /// Takes the loaded bytes. Returns why they are of no use, or nothing when they are.
    virtual QString accept(const QByteArray& bytes) = 0;
    /// Whether the first bytes that arrive are enough.
    virtual bool needsOnlyTheStart() const { return false; }

    /// A GET, or a POST when there is a form.
    void request(const QString& address, const std::optional<QByteArray>& form = {});
    void failLater(const QString& text);

private:
    void readFile(const QString& path);
    void receive();
    void replyFinished();
    void watchForStall();
    void finish(const QByteArray& bytes);
    void fail(const QString& reason);
    void drop();

    QString source;
    Timer timer;
    Timer deadline;
    QPointer<QNetworkReply> reply;
    QByteArray received;
    bool onNetwork = false;
};
