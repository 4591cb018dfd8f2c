#pragma once

#include "platform/device/AdvertsService.h"

#include <QStringList>

#include <stdexcept>

/// An adverts service that notes what it is asked for, and answers when the test says so.
class ScriptedAdverts : public AdvertsService {
public:
    bool isSupported() const override { return true; }
    bool isNetworkSupported(Network network) const override { return networks.contains(network); }
    void initialise(Network network, const QString& unit) override
    {
        if (failsToInitialise)
            throw std::runtime_error("scripted failure");
        calls << (network == Network::AdMob ? "AdMob " : "iAd ") + unit;
    }

    void showBanner(Qt::Alignment) override { calls << "show"; }
    void hideBanner() override { calls << "hide"; }
    void refreshBanner() override { calls << "refresh"; }

    bool isInterstitialSupported() const override { return true; }
    void loadInterstitial(const QString& unit) override { calls << "load " + unit; }
    bool isInterstitialReady() const override { return interstitialReady; }
    void showInterstitial() override
    {
        interstitialReady = false;
        calls << "full screen";
    }

    /// Sends one of the notices of `AdvertEvent`.
    void report(const QString& type)
    {
        interstitialReady |= type == AdvertEvent::INTERSTITIAL_LOADED;
        dispatchEvent(AdvertEvent(type));
    }

    /// What was asked for since the last call of this.
    QStringList takeCalls() { return std::exchange(calls, {}); }

    QList<Network> networks = {Network::AdMob};
    bool failsToInitialise = false;

private:
    QStringList calls;
    bool interstitialReady = false;
};
