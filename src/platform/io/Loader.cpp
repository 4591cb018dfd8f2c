/*
 * Fetches the bytes of one file or web address at a time and reports the outcome as an event.
 * `load` passes local paths to `readFile` by way of a timer, and other addresses to `request`,
 * whose reply drives `receive` and `replyFinished`. Both routes end in `finish`, where `accept`
 * judges the bytes, or in `fail`. Starting and ending a load both go through `drop`, so that no
 * timer, buffer or reply of an old load reaches the next.
 */
#include "platform/io/Loader.h"

#include "platform/device/DebugConsole.h"
#include "platform/device/Device.h"
#include "platform/io/WebAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Shared by all loaders: `request` adds one, and `drop` takes it off again if `onNetwork` is set.
int networkLoads = 0;

// What the network layer may hold for a reply beyond what has been read from it. Without a bound it takes in
// all that arrives, however much more than `MAX_BYTES` that is.
constexpr qint64 kReadBufferSize = 256 << 10;

// Made on first use, so that a run without news never pays for it.
QNetworkAccessManager& network()
{
    // The application owns the manager. The pointer turns null when it is deleted, and the next
    // call makes another.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Any status from 200 to 299. A reply without a status counts as 0 and so is no success.
bool isSuccess(const QNetworkReply& reply)
{
    return statusOf(reply) / 100 == 2;
}

} // namespace

Loader::Loader(QObject* owner)
    : EventDispatcher(owner)
{
}

Loader::~Loader()
{
    drop();
}

void Loader::load(const QString& address)
{
    const QUrl url(address);
    if (!url.isLocalFile() && !url.scheme().isEmpty())
        return request(address);

    drop();
    source = address;
    const QString path =
        url.isLocalFile() ? url.toLocalFile() : QDir(Device::installFolder()).filePath(address);
    // Even a zero delay waits for the event loop, so the outcome never arrives inside `load`, and
    // `drop` can still cancel the read.
    timer.start(0, [this, path] { readFile(path); });
}

void Loader::loadFromWeb(const QString& address)
{
    if (isWebAddress(address))
        load(address);
    else
        failLater(address + ": not a web address");
}

void Loader::close()
{
    drop();
}

int Loader::networkLoadsUnderWay()
{
    return networkLoads;
}

void Loader::request(const QString& address, const std::optional<QByteArray>& form)
{
    if (!isWebAddress(address))
        return failLater(address + ": not a web address");

    drop();
    source = address;
    QNetworkRequest request{QUrl(address)};
    if (form)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    reply = form ? network().post(request, *form) : network().get(request);
    reply->setReadBufferSize(kReadBufferSize);
    onNetwork = true;
    ++networkLoads;
    connect(reply, &QNetworkReply::readyRead, this, &Loader::receive);
    connect(reply, &QNetworkReply::finished, this, &Loader::replyFinished);
    // `receive` restarts this timer but not the deadline: bytes after 19 seconds put off the
    // stall, yet the load still fails at 30.
    watchForStall();
    deadline.start(DEADLINE, [this] { fail("the transfer took too long"); });
}

void Loader::failLater(const QString& text)
{
    close();
    timer.start(0, [this, text] { dispatchEvent(IOErrorEvent(text)); });
}

void Loader::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (needsOnlyTheStart())
        return finish({});
    if (file.size() > MAX_BYTES)
        return fail("too large");

    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return fail(file.errorString());
    finish(bytes);
}

void Loader::receive()
{
    // The body of an error reply arrives here too, so the first bytes are enough only with a
    // success status.
    if (needsOnlyTheStart() && isSuccess(*reply))
        return finish({});

    // One byte over the limit is all it takes to recognise a body that is too large.
    received += reply->read(std::min(reply->bytesAvailable(), MAX_BYTES + 1));
    // A missing length reads as 0, which leaves the count of received bytes to decide. An
    // announced 20 MiB fails at once.
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (std::max<qint64>(received.size(), announced) > MAX_BYTES)
        return fail("too large");
    watchForStall();
}

void Loader::replyFinished()
{
    if (reply->error() != QNetworkReply::NoError)
        return fail(reply->errorString());
    if (!isSuccess(*reply))
        return fail(QStringLiteral("status %1").arg(statusOf(*reply)));
    // Moved out first, because `finish` calls `drop`, which clears `received` before `accept` sees
    // the bytes.
    finish(std::exchange(received, {}));
}

void Loader::watchForStall()
{
    timer.start(STALL_TIMEOUT, [this] { fail("the transfer stalled"); });
}

void Loader::finish(const QByteArray& bytes)
{
    // The load is over before anyone hears of it, so a listener may start the next one.
    drop();
    if (const QString objection = accept(bytes); !objection.isEmpty())
        return fail(objection);
    dispatchEventWith(Event::COMPLETE);
}

void Loader::fail(const QString& reason)
{
    drop();
    const QString text = source + ": " + reason;
    trace("Cannot load ", text);
    dispatchEvent(IOErrorEvent(text));
}

void Loader::drop()
{
    timer.stop();
    deadline.stop();
    received.clear();
    // Makes repeated calls harmless: when `accept` objects, `finish` and `fail` both drop, but the
    // count falls once.
    if (std::exchange(onNetwork, false))
        --networkLoads;
    if (QNetworkReply* dropped = std::exchange(reply, nullptr)) {
        // Hangs up at once: until it is deleted, a reply goes on reading. Deleting waits, as this may be
        // inside one of its signals.
        dropped->disconnect(this);
        // Must follow the disconnect: `abort` emits `finished`, which would enter `replyFinished`
        // with `reply` already null.
        dropped->abort();
        dropped->deleteLater();
    }
}
