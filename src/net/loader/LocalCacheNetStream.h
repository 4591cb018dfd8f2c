#pragma once

#include "net/loader/CachingLoader.h"
#include "platform/io/NetStream.h"

/// A video stream that downloads its address whole and plays the copy.
class LocalCacheNetStream : public CachingLoader<NetStream> {
public:
    explicit LocalCacheNetStream(const NetConnection& connection, const QUrl& context = {},
                                 bool remoteFirst = false, const QString& peerId = DEFAULT_PEER)
        : CachingLoader(context, remoteFirst, connection, peerId)
    {
        route.rebuildsRemoteAddresses = false;
        route.tracesDownloads = true;
    }
};
