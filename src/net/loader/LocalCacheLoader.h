#pragma once

#include "net/loader/CachingLoader.h"
#include "platform/io/PictureLoader.h"

/// A picture loader that keeps a copy of what it downloads.
class LocalCacheLoader : public CachingLoader<PictureLoader> {
public:
    explicit LocalCacheLoader(const QUrl& context = {}, bool remoteFirst = false)
        : CachingLoader(context, remoteFirst)
    {
    }
};
