#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class AdsNetworkListener;
class speakerCrossPlatform;

// The offers of a prize-wheel spin for an ad: the wheel's own and the coin shop's.
class WatchInterstitialAddYes : public engine::Component {
public:
    static constexpr int spinReward = -2, spinCoinsReward = -5;
    static constexpr std::string_view placement = "spin_wheel_coins";

    // ---- set in the scene ----
    bool isMainActivity = false;
    engine::Ref<speakerCrossPlatform> speakerCrossPlatformS;
    engine::Ref<engine::Text> setTextDoYou;
    engine::Ref<AdsNetworkListener> adsListener;
    engine::Ref<engine::GameObject> noInternet;

    void start() override;

    void onClickShowAdd();
    void onClickShowAddBuyMoreCoins();

private:
    // False when offline: the no-internet window instead.
    bool request(int reward);
};

} // namespace paw
