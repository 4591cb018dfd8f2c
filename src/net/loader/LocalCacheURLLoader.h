#pragma once

#include "net/loader/CachingLoader.h"

/// A data loader that keeps a copy of what it downloads. When it fails for good, its notice has no text.
class LocalCacheURLLoader : public CachingLoader<URLLoader> {
public:
    explicit LocalCacheURLLoader(const QUrl& context = {}, bool remoteFirst = false)
        : CachingLoader(context, remoteFirst)
    {
        route.failForGood = [this](const QString&) { failLater({}); };
    }
};
