#pragma once

#include "net/loader/CacheRoute.h"

/// Makes a caching loader of a platform loader. Its notices and its content stay those of the `Base`.
template <typename Base>
class CachingLoader : public Base {
public:
    void load(const QString& address) override
    {
        close();
        route.follow(address);
    }

    void close() override
    {
        route.cancel();
        Base::close();
    }

protected:
    template <typename... Arguments>
    CachingLoader(const QUrl& context, bool remoteFirst, Arguments... forBase)
        : Base(forBase...)
        , route(context, remoteFirst)
    {
        route.read = [this](const QString& address) { Base::load(address); };
        route.failForGood = [this](const QString& address) {
            this->failLater(address + ": no copy to be had");
        };
    }

    CacheRoute route;
};
