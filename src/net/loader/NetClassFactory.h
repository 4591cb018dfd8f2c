#pragma once

#include "platform/io/NetStream.h"
#include "platform/io/PictureLoader.h"
#include "platform/io/URLLoader.h"

#include <QUrl>

/// Hands out loaders: of the registered kinds, or else the platform's plain ones.
class NetClassFactory {
public:
    using PictureKind = std::function<std::unique_ptr<PictureLoader>(QUrl context, bool remoteFirst)>;
    using DataKind = std::function<std::unique_ptr<URLLoader>(QUrl context, bool remoteFirst)>;
    using StreamKind = std::function<std::unique_ptr<NetStream>(NetConnection, QUrl context, bool remoteFirst,
                                                                QString peerId)>;

    /// Names a class for `initialize`.
    template <typename Class>
    static constexpr auto kind = [](auto... arguments) { return std::make_unique<Class>(arguments...); };

    NetClassFactory() = delete;

    /// Sets all three kinds; one that is left out is plain again.
    static void initialize(PictureKind pictures = {}, DataKind data = {}, StreamKind streams = {});

    static std::unique_ptr<PictureLoader> createLoader(const QUrl& context = {}, bool remoteFirst = false);
    static std::unique_ptr<URLLoader> createURLLoader(const QUrl& context = {}, bool remoteFirst = false);
    static std::unique_ptr<NetStream> createNetStream(const NetConnection& connection,
                                                      const QUrl& context = {}, bool remoteFirst = false,
                                                      const QString& peerId = NetStream::DEFAULT_PEER);

private:
    static inline PictureKind pictureKind;
    static inline DataKind dataKind;
    static inline StreamKind streamKind;
};
