#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "game/ads/networks/AdsNetOne.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "platform/audio/AudioService.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace paw::test {

// A returning player in the home with the ad networks of the first scene, their scripts set
// before the start.
struct AdsFixture : StartupFixture {
    using Format = platform::AdNetworkOne::Format;

    // The remote value that switches network 2 on comes after the first scene's start.
    void home(int age = 17, bool netTwo = false) {
        game.setReturningPlayer(age);
        boot();
        if (netTwo) CloudGet::adsNetOneTwo = 2;
        landIn(sceneNames::MainActivity);
    }
    void choose(int preferred, int fallback = 0) {
        game.saveFile().saveInt(AdsNetwork::prefKey, preferred);
        if (fallback) game.saveFile().saveInt(AdsNetwork::fallbackKey, fallback);
    }

    AdsNetwork& mediator() { return *AdsNetwork::instance; }
    AdsNetOne& one() { return *AdsNetOne::instance; }
    AdsNetOneInterstitial& interstitial() { return *AdsNetOneInterstitial::instance; }
    void rewarded(int reward, std::string placement = "get_snack") {
        mediator().showRewardedVideoAd(-reward, placement);
    }

    std::size_t events(std::string_view name) {
        return game.analytics().count(std::string(name) + std::string(CloudGet::analyticsSuffix));
    }
    float volume() { return game.device().audio->mixer().outputVolume(); }
    static std::size_t lines(const platform::AdScript& script, std::string_view prefix) {
        return std::ranges::count_if(script.records(),
                                     [prefix](const std::string& line) { return line.starts_with(prefix); });
    }
};

} // namespace paw::test
