#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class AdsNetworkListenerWalkGame;

// A vehicle level's offer of Zaru's help for an ad.
class watchRewardedAdWalkZaru : public engine::Component {
public:
    static constexpr int reward = -4;
    static constexpr std::string_view placement = "get_skate_game_owlyhelper";

    // ---- set in the scene ----
    engine::Ref<AdsNetworkListenerWalkGame> adsListener;
    engine::Ref<engine::GameObject> noInternet;

    void callToWatchRewardedAdSkateGame();
};

} // namespace paw
