/*
 * Runs the text, picture and stream loaders against packaged files and a loopback server that can
 * answer, cut, hold, trickle or flood a reply. Most cases start a load through outcome, compare
 * the notice it ends with, and then look at what was loaded. Cases about time limits first wait
 * until the server is holding the connection and only then advance the clock by hand. The helpers
 * at the top make pictures with known colours and measure the memory that decoding takes.
 */
#include "platform/io/NetStream.h"
#include "platform/io/PictureLoader.h"
#include "platform/io/URLLoader.h"
#include "support/DeviceTest.h"
#include "support/LoopbackServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QThread>
#include <QUrl>

namespace {

// A picture whose outer quarters are green and whose middle half is orange.
QByteArray striped(QSize size, Qt::Orientation across, const char* format = "PNG")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QPainter painter(&picture);
    if (across == Qt::Horizontal)
        painter.fillRect(size.width() / 4, 0, size.width() / 2, size.height(), QColor(0xE8912A));
    else
        painter.fillRect(0, size.height() / 4, size.width(), size.height() / 2, QColor(0xE8912A));
    // The painter has to let go of the picture before it is saved.
    painter.end();
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

bool isOrange(QRgb colour)
{
    // JPEG and scaling shift colours a little, so each channel may be off by up to 23.
    return qAbs(qRed(colour) - 0xE8) < 24 && qAbs(qGreen(colour) - 0x91) < 24
        && qAbs(qBlue(colour) - 0x2A) < 24;
}

// The most memory that the process held since the last call, in bytes beyond what it held then.
qint64 peakMemorySinceLastCall()
{
    // Starts at 0, so the first result is the whole peak of the process. Callers make one call to
    // set the base and use the result of the next.
    static qint64 held = 0;
    const auto status = [](const QByteArray& field) {
        const QByteArray text = readFile("/proc/self/status");
        const qsizetype start = text.indexOf(field + ":") + field.size() + 1;
        // A line such as "VmHWM: 2048 kB" gives its first word, 2048, times 1024, which is 2097152
        // bytes.
        return text.mid(start, text.indexOf('\n', start) - start).trimmed().split(' ').first().toLongLong()
            * 1024;
    };
    // Read before the reset below, which would wipe it out.
    const qint64 peak = status("VmHWM") - held;
    // Writing 5 sets the peak back to what is held now.
    writeFile("/proc/self/clear_refs", "5");
    // Read after the reset, so that the base and the new peak start out together.
    held = status("VmRSS");
    return peak;
}

// A JPEG of the picture as it is stored, with an orientation tag that tells how to turn it to show it
// upright.
QByteArray jpegWithOrientation(const QImage& stored, quint16 orientation)
{
    QBuffer buffer;
    stored.save(&buffer, "JPEG", 95);
    // An APP1 segment holding a big-endian TIFF header and one entry: tag 0x0112, a SHORT, one value.
    const QByteArray app1 = QByteArray::fromHex("ffe10022457869660000"
                                                "4d4d002a00000008"
                                                "0001"
                                                "011200030000000100")
        + char(orientation) + QByteArray::fromHex("000000000000");
    // Offset 2 lies right behind the two-byte marker that opens a JPEG. The orientation goes in as
    // a single byte, the low half of the SHORT, so it must stay below 256.
    return QByteArray(buffer.data()).insert(2, app1);
}

} // namespace

class LoaderTest : public DeviceTest {
protected:
    LoopbackServer server;
    // Declared after server and therefore destroyed first, while the server it may be connected to
    // still exists.
    URLLoader loader;
};

TEST_F(LoaderTest, ReadsPackagedTextWithoutItsByteOrderMark)
{
    writeFile(install + "/data/a.txt", "\xEF\xBB\xBFČaj");
    // A relative address names a packaged file, here the one below install.
    EXPECT_EQ(outcome(loader, "data/a.txt"), Event::COMPLETE);
    EXPECT_EQ(loader.text(), "Čaj");
    EXPECT_EQ(outcome(loader, "data/missing.txt"), Event::IO_ERROR);
}

TEST_F(LoaderTest, FollowsARedirectAndPostsForms)
{
    server.serveRaw(
        "/old",
        "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /new\r\nContent-Length: 5\r\n\r\nmoved");
    // A plus stands for a space, %3D for an equals sign and %C4%8D for one letter in UTF-8. The
    // line break at the end does not belong to the value.
    server.serve("/new", "done=1&note=a+b%3D%C4%8D\n");
    EXPECT_EQ(outcome(loader, server.address("/old")), Event::COMPLETE);
    EXPECT_EQ(loader.variables(), (URLVariables{{"done", "1"}, {"note", "a b=č"}}));

    const URLVariables form = {{"name", "Ana & Č"}, {"to", "a+b@example.com"}};
    EXPECT_EQ(outcome(loader, [&] { loader.post(server.address("/new"), form); }), Event::COMPLETE);
    EXPECT_EQ(server.requests.last().method, "POST");
    // Spaces become plus signs, so a real plus has to be sent as %2B to survive the trip.
    EXPECT_EQ(QString(server.requests.last().body), "name=Ana+%26+%C4%8C&to=a%2Bb%40example.com");
    EXPECT_TRUE(server.requests.last().headers.contains("application/x-www-form-urlencoded"));
}

TEST_F(LoaderTest, ACompressedReplyArrivesWholeUnlessItSwellsBeyondTheLimit)
{
    const auto serveCompressed = [&](const QByteArray& body) {
        // qCompress puts four bytes with the length before the zlib data, and HTTP's deflate
        // expects the zlib data alone.
        const QByteArray packed = qCompress(body).mid(4);
        server.serveRaw(
            "/packed",
            "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Encoding: deflate\r\nContent-Length: "
                + QByteArray::number(packed.size()) + "\r\n\r\n" + packed);
    };
    QByteArray text;
    // The digits of 0 to 99999 make 488,890 bytes of varying text, so a lost or repeated block
    // would show in the comparison.
    for (int number = 0; number < 100'000; ++number)
        text += QByteArray::number(number);

    serveCompressed(text);
    EXPECT_EQ(outcome(loader, server.address("/packed")), Event::COMPLETE);
    // Compared as a plain truth value, so that a failure does not print both texts.
    EXPECT_TRUE(loader.bytes() == text);
    // Equal bytes pack into a very small body, so the limit has to be applied to the unpacked size
    // and not to the announced one.
    serveCompressed(QByteArray(Loader::MAX_BYTES + 1, 'x'));
    EXPECT_EQ(outcome(loader, server.address("/packed")), Event::IO_ERROR);
}

TEST_F(LoaderTest, EveryKindOfFailedTransferIsOneIOError)
{
    // The target of the redirect in /to-file. It exists, so only a refusal to go from the web to a
    // file makes that load fail.
    writeFile(storage + "/secret", "secret");
    const QByteArray ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    server.serve("/error", "oops", 500);
    server.serve("/no-content-of-its-own", "", 304);
    server.serveRaw("/cut", ok + "Content-Length: 100\r\n\r\nhalf");
    server.serveRaw("/to-file",
                    "HTTP/1.1 302 Found\r\nLocation: file://" + storage.toUtf8() + "/secret\r\n\r\n");
    // The connection stays open after one byte, so the failure has to come from the announced
    // length.
    server.hold("/announced-huge", ok + "Content-Length: 9000000000\r\n\r\nx");
    // Announces no length and stays open, so the loader has to count what arrives and give up one
    // byte beyond its limit.
    server.hold("/endless", ok + "\r\n" + QByteArray(Loader::MAX_BYTES + 1, 'x'));
    for (const char* target :
         {"/missing", "/error", "/no-content-of-its-own", "/cut", "/to-file", "/announced-huge", "/endless"})
        EXPECT_EQ(outcome(loader, server.address(target)), Event::IO_ERROR) << target;

    server.stop();
    // With the server stopped, there is nobody to connect to.
    EXPECT_EQ(outcome(loader, server.address("/refused")), Event::IO_ERROR);
}

TEST_F(LoaderTest, AReplyWithoutEndWaitsInTheNetworkAndIsCutOffOnceTheLoaderIsDone)
{
    // One GiB, far more than socket buffers take, so the amount sent shows how much the loader let
    // in.
    constexpr qint64 kFlood = 1LL << 30;
    server.flood("/endless", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", kFlood);
    // As an application does that is busy with something else: its event loop does not run meanwhile.
    const auto busyFor = [&](int milliseconds) {
        const QDeadlineTimer patience(milliseconds);
        while (server.isFlooding() && !patience.hasExpired())
            QThread::usleep(200);
    };

    PictureLoader pictures;
    NetStream stream({});
    // The first two want the whole reply and fail on its size, while a stream completes as soon as
    // it opens.
    const std::pair<Loader*, QString> cases[] = {
        {&loader, Event::IO_ERROR}, {&pictures, Event::IO_ERROR}, {&stream, Event::COMPLETE}};
    for (const auto& [each, ending] : cases) {
        server.flooded = 0;
        QString notices;
        // Declared after notices and so destroyed before it, which ends the subscriptions that
        // refer to that string.
        QObject listener;
        // The transfer stops before the event loop runs again, not once it gets round to deleting the reply.
        for (const QString& type : {Event::COMPLETE, Event::IO_ERROR}) {
            each->addEventListener(type, &listener, [&](const Event& notice) {
                // The notices are strung together, so a second one would spoil the comparison with
                // the single expected ending.
                notices += notice.type;
                busyFor(2'000);
            });
        }
        each->load(server.address("/endless"));
        waitUntil([&] { return server.flooded > 0; });
        // The transfer has begun, and now the event loop stands still while the server goes on
        // sending. A loader that read without bounds in the background would let the flood run on.
        busyFor(300);
        const qint64 floodedWhileBusy = server.flooded;
        waitUntil([&] { return !notices.isEmpty(); });

        EXPECT_EQ(notices, ending);
        // The listener waited up to two seconds for the flood to stop, without running the event
        // loop.
        EXPECT_FALSE(server.isFlooding()) << ending.toStdString();
        // The system's socket buffers hold a few megabytes on top of what the loader has read.
        EXPECT_LT(floodedWhileBusy, kFlood / 8) << ending.toStdString();
        EXPECT_LT(server.flooded, kFlood / 8) << ending.toStdString();
    }
}

TEST_F(LoaderTest, AStalledTransferFailsAndHangsUp)
{
    bool failed = false;
    loader.addEventListener(Event::IO_ERROR, &loader, [&] { failed = true; });
    server.hold("/slow");
    loader.load(server.address("/slow"));
    // The request must have reached the server before time moves, or there would be no held
    // connection to see closed at the end.
    waitUntil([&] { return server.isHolding(); });

    // One millisecond short of the limit the load must still be alive.
    Clock::advance(Loader::STALL_TIMEOUT - 1);
    EXPECT_FALSE(failed);
    Clock::advance(1);
    EXPECT_TRUE(failed);
    waitUntil([&] { return !server.isHolding(); });
}

TEST_F(LoaderTest, ATransferThatTricklesFailsAtItsDeadlineAndHangsUp)
{
    PictureLoader pictures;
    for (Loader* each : std::initializer_list<Loader*>{&loader, &pictures}) {
        bool failed = false;
        QObject listener;
        each->addEventListener(Event::IO_ERROR, &listener, [&] { failed = true; });
        server.hold("/trickle", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        each->load(server.address("/trickle"));
        waitUntil([&] { return server.isHolding(); });

        // One byte a second, each of which the loader takes as a sign of life once it has arrived.
        for (int second = 1; second < Loader::DEADLINE / 1000; ++second) {
            server.send("x");
            // Gives the byte 20 real milliseconds to cross the socket and be read. It has to
            // arrive before the clock moves, or the seconds would add up to a stall and the load
            // would fail too early.
            for (const QDeadlineTimer arrival(20); !arrival.hasExpired(); QThread::usleep(200))
                QCoreApplication::processEvents();
            Clock::advance(1000);
        }
        // The loop stopped one second before the deadline, so this leads to the last millisecond
        // before it and the next advance to the deadline itself.
        Clock::advance(999);
        EXPECT_FALSE(failed);
        Clock::advance(1);
        EXPECT_TRUE(failed);
        waitUntil([&] { return !server.isHolding(); });
    }
}

TEST_F(LoaderTest, AnAddressFromTheNetworkReachesOnlyTheWeb)
{
    // The file exists and load would find it as data/a.txt, so the refusals below are due to the
    // kind of address and not to a missing file.
    writeFile(install + "/data/a.txt", "secret");
    QStringList opened;
    // Records the addresses instead of opening them.
    Device::setBrowser([&](const QString& address) { opened << address; });

    const QString path = install + "/data/a.txt";
    for (const QString& address : QStringList{"data/a.txt", path, QUrl::fromLocalFile(path).toString(),
                                              "data:text/plain,x", "javascript:alert(1)", "http:///a", ""}) {
        EXPECT_EQ(outcome(loader, [&] { loader.loadFromWeb(address); }), Event::IO_ERROR)
            << address.toStdString();
        // The same addresses go to the browser, and the list compared at the end shows that none
        // of them got through.
        Device::openInBrowser(address);
    }
    Device::openInBrowser("https://example.org/a");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a"));
}

TEST_F(LoaderTest, ANewLoadDropsTheOneUnderWay)
{
    server.serve("/first", "first");
    writeFile(install + "/data/second", "second");
    // Starts both loads without returning to the event loop, so the first is still under way when
    // the second replaces it.
    const auto both = [&] {
        loader.load(server.address("/first"));
        loader.load("data/second");
    };
    EXPECT_EQ(outcome(loader, both), Event::COMPLETE);
    EXPECT_EQ(loader.text(), "second");
}

TEST_F(LoaderTest, LoadsEndWithTheirOwnerEvenFromWithinANotice)
{
    server.hold("/held");
    server.serve("/quick", "quick");
    int notices = 0;
    auto owner = std::make_unique<QObject>();
    const auto start = [&](const QString& address) {
        auto* owned = new URLLoader(owner.get());
        for (const QString& type : {Event::COMPLETE, Event::IO_ERROR}) {
            // Subscribed in the name of the fixture's loader, which outlives the owner. What
            // silences the other loads is therefore their own end and not the end of the
            // subscription.
            owned->addEventListener(type, &loader, [&] {
                ++notices;
                // Deletes all the loaders, including the one that is giving this notice, which
                // must not touch itself afterwards.
                owner.reset();
            });
        }
        owned->load(address);
    };

    start(server.address("/held"));
    start("data/due-when-time-moves");
    // The held request has to be on the server before the quick one ends everything, or its
    // hanging up could not be seen.
    waitUntil([&] { return server.isHolding(); });
    start(server.address("/quick"));
    waitUntil([&] { return !server.isHolding(); });

    // Goes well past the stall limit, so a load or timer left behind would add to the notices.
    Clock::advance(2 * Loader::STALL_TIMEOUT);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Loader::networkLoadsUnderWay(), 0);
}

TEST_F(LoaderTest, DecodesPicturesAndRefusesWhatIsNoneOrHuge)
{
    server.serve("/photo", pngOfSize({80, 40}));
    server.serve("/page", "<html></html>");
    // One pixel too wide but only one high, so it is refused for its side and not for its area.
    server.serve("/huge", pngOfSize({PictureLoader::MAX_SIDE + 1, 1}));
    PictureLoader pictures;

    EXPECT_EQ(outcome(pictures, server.address("/photo")), Event::COMPLETE);
    EXPECT_EQ(pictures.picture().size(), QSize(80, 40));
    EXPECT_EQ(outcome(pictures, server.address("/page")), Event::IO_ERROR);
    EXPECT_EQ(outcome(pictures, server.address("/huge")), Event::IO_ERROR);

    pictures.setMaximumSize({20, 20});
    outcome(pictures, server.address("/photo"));
    // The picture shrinks to a quarter and keeps its aspect, since a maximum size cuts nothing
    // off.
    EXPECT_EQ(pictures.picture().size(), QSize(20, 10));
}

TEST_F(LoaderTest, FillsAFrameWithAPictureOfItsOwnAspectCutEvenlyOnBothSides)
{
    PictureLoader pictures;
    pictures.setFillSize({20, 20});
    // The first is halved to 40x20 and keeps columns 10 to 30, exactly its orange part. The second
    // becomes 20x80 and keeps rows 30 to 50 out of the orange 20 to 60. The third is enlarged to
    // 40x20. The points checked below lie 3 pixels inside the frame, away from edges where scaling
    // blends the colours.
    const std::pair<QSize, Qt::Orientation> cases[] = {
        {{80, 40}, Qt::Horizontal}, {{40, 160}, Qt::Vertical}, {{12, 6}, Qt::Horizontal}};
    for (const auto& [size, across] : cases) {
        server.serve("/striped", striped(size, across));
        ASSERT_EQ(outcome(pictures, server.address("/striped")), Event::COMPLETE);
        const QImage& picture = pictures.picture();
        EXPECT_EQ(picture.size(), QSize(20, 20)) << size.width();
        // Scaled to cover the frame, only the orange middle is left.
        for (const QPoint corner : {QPoint(3, 3), QPoint(16, 16)})
            EXPECT_EQ(picture.pixel(corner) & 0xFFFFFF, 0xE8912Au) << size.width();
    }
}

TEST_F(LoaderTest, FillsAFrameFromAPictureOfAnyShapeWithinAFewTimesTheFramesBytes)
{
    const QSize frame(390, 320);
    // 390 x 320 x 4 makes 499,200 bytes, so the bound of eight frames is just under 4 MB.
    const qint64 frameBytes = frame.width() * frame.height() * 4;
    struct Case {
        QSize size;
        Qt::Orientation across;
        const char* format;
    };
    // A large photo is decoded straight at a fraction of its size, or it would take 25 times the frame.
    const Case cases[] = {{{4096, 1}, Qt::Horizontal, "PNG"},
                          {{1, 4096}, Qt::Vertical, "PNG"},
                          {{4096, 4}, Qt::Horizontal, "JPEG"},
                          {{4096, 1600}, Qt::Horizontal, "JPEG"}};
    PictureLoader pictures;
    pictures.setFillSize(frame);
    // The first picture of a kind also brings its reader's code into memory.
    for (const char* format : {"PNG", "JPEG"}) {
        server.serve("/picture", striped({8, 8}, Qt::Horizontal, format));
        outcome(pictures, server.address("/picture"));
    }
    for (const auto& [size, across, format] : cases) {
        server.serve("/picture", striped(size, across, format));
        // Called after the picture has been made and served, so that the memory this took does not
        // count towards the load.
        peakMemorySinceLastCall();
        ASSERT_EQ(outcome(pictures, server.address("/picture")), Event::COMPLETE);
        EXPECT_LT(peakMemorySinceLastCall(), 8 * frameBytes) << size.width() << "x" << size.height();
        // At a scale of 0.2 the 4096x1600 photo has 819 columns. The 390 in the middle run from
        // about 215 to 605, inside the orange from 205 to 614, so even the corners are orange.
        const QImage& picture = pictures.picture();
        EXPECT_EQ(picture.size(), frame);
        for (const QPoint corner : {QPoint(0, 0), QPoint(389, 319)})
            EXPECT_TRUE(isOrange(picture.pixel(corner))) << size.width() << "x" << size.height();
    }
}

TEST_F(LoaderTest, TurnsAPhotoUprightByItsTagAndFillsTheFrameInItsOwnShape)
{
    // A portrait photo of a round plate, with a red mark at its upper left.
    QImage upright(600, 800, QImage::Format_RGB32);
    upright.fill(Qt::white);
    QPainter painter(&upright);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(300, 400), 200, 200);
    painter.fillRect(100, 200, 60, 60, Qt::red);
    painter.end();
    // How a camera stores it, turned back by the tag's angle.
    const std::pair<quint16, int> cases[] = {{6, -90}, {8, 90}, {3, 180}};
    PictureLoader pictures;
    pictures.setFillSize({390, 320});
    for (const auto& [orientation, storedTurn] : cases) {
        server.serve("/photo",
                     jpegWithOrientation(upright.transformed(QTransform().rotate(storedTurn)), orientation));
        ASSERT_EQ(outcome(pictures, server.address("/photo")), Event::COMPLETE);
        const QImage& picture = pictures.picture();
        ASSERT_EQ(picture.size(), QSize(390, 320)) << orientation;

        // The whole width is shown at 390/600 and the middle of its height: the plate is 260 pixels across
        // either way, and the mark's centre is at (85, 49).
        int across = 0;
        int down = 0;
        for (int x = 0; x < 390; ++x)
            across += qGray(picture.pixel(x, 160)) < 128;
        for (int y = 0; y < 320; ++y)
            down += qGray(picture.pixel(195, y)) < 128;
        EXPECT_NEAR(across, 260, 3) << orientation;
        EXPECT_NEAR(down, 260, 3) << orientation;
        // The mark's centre at (130, 230) scales by 0.65 to (84.5, 149.5). Of the 520 scaled rows,
        // 100 are cut off at the top, which leaves 49.5. A picture turned the wrong way would have
        // the mark elsewhere.
        const QRgb mark = picture.pixel(85, 49);
        EXPECT_TRUE(qRed(mark) > 200 && qGreen(mark) < 60) << orientation;
    }
}

TEST_F(LoaderTest, TakesOnlyRasterPicturesFromTheWeb)
{
    const auto encoded = [](const char* format) {
        QBuffer buffer;
        // The pixels are left unset, since only the format matters here.
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, format);
        return buffer.data();
    };
    // The smallest GIF: one white pixel.
    const QByteArray gif =
        QByteArray::fromHex("47494638396101000100800000ffffff0000002c00000000010001000002024401003b");
    // The smallest lossless WebP: one pixel.
    const QByteArray webp =
        QByteArray::fromHex("524946461a000000574542505650384c0d0000002f00000010071011118888fe0700");
    writeFile(storage + "/private.png", pngOfSize({8, 8}));
    // This drawing refers to a picture in the device's storage, which a reader that follows such
    // links would open.
    const QByteArray svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
        R"( width="8" height="8"><image width="8" height="8" xlink:href=")"
        + storage.toUtf8() + R"(/private.png"/></svg>)";

    // The drawing without a link is refused as well, so the format decides and not the reference.
    // BMP, PPM and TIFF hold pixels too but are not among the formats taken.
    const std::pair<QByteArray, QString> cases[] = {
        {pngOfSize({8, 8}), Event::COMPLETE},
        {encoded("JPEG"), Event::COMPLETE},
        {gif, Event::COMPLETE},
        {webp, Event::COMPLETE},
        {svg, Event::IO_ERROR},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", Event::IO_ERROR},
        {encoded("BMP"), Event::IO_ERROR},
        {encoded("PPM"), Event::IO_ERROR},
        {encoded("TIFF"), Event::IO_ERROR},
    };
    PictureLoader pictures;
    for (const auto& [bytes, notice] : cases) {
        server.serve("/picture", bytes);
        EXPECT_EQ(outcome(pictures, server.address("/picture")), notice) << bytes.left(20).toStdString();
    }
}

TEST_F(LoaderTest, AStreamOpensWithItsFirstBytes)
{
    // Five bytes of nine billion are enough for a stream, whereas the plain loader fails on the
    // same announced length.
    server.hold("/film", "HTTP/1.1 200 OK\r\nContent-Length: 9000000000\r\n\r\nstart");
    NetStream stream({});
    EXPECT_EQ(outcome(stream, [&] { stream.play(server.address("/film")); }), Event::COMPLETE);
    // The same stream gives up the film it still has open and reports only how the new address
    // ended.
    EXPECT_EQ(outcome(stream, [&] { stream.play(server.address("/missing")); }), Event::IO_ERROR);
}
