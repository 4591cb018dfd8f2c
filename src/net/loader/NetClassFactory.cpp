/*
 * Chooses at run time which loader class a caller gets. The three kinds are static, and an empty
 * one stands for the platform's own class. `initialize` affects only loaders created after it.
 */
#include "net/loader/NetClassFactory.h"

void NetClassFactory::initialize(PictureKind pictures, DataKind data, StreamKind streams)
{
    pictureKind = std::move(pictures);
    dataKind = std::move(data);
    streamKind = std::move(streams);
}

std::unique_ptr<PictureLoader> NetClassFactory::createLoader(const QUrl& context, bool remoteFirst)
{
    // The plain loader has no use for the context or the order of loading, so both are dropped
    // here.
    return pictureKind ? pictureKind(context, remoteFirst) : std::make_unique<PictureLoader>();
}

std::unique_ptr<URLLoader> NetClassFactory::createURLLoader(const QUrl& context, bool remoteFirst)
{
    return dataKind ? dataKind(context, remoteFirst) : std::make_unique<URLLoader>();
}

std::unique_ptr<NetStream> NetClassFactory::createNetStream(const NetConnection& connection,
                                                            const QUrl& context, bool remoteFirst,
                                                            const QString& peerId)
{
    if (!streamKind)
        return std::make_unique<NetStream>(connection, peerId);
    return streamKind(connection, context, remoteFirst, peerId);
}
