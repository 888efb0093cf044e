#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
}
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class AdsNetworkListenerCup;

// The cup game end screen's offer: double coins for an ad.
class watcRewardedAddCupGame : public engine::Component {
public:
    static constexpr int reward = -4;
    static constexpr std::string_view placement = "cupgame_double_coins";

    // ---- set in the scene ----
    engine::Ref<platform::AudioSourceComponent> loungeMusic;
    engine::Ref<engine::GameObject> doyouwanttowatchanAdd;
    engine::Ref<engine::Animator> endGameAnimator;
    engine::Ref<engine::GameObject> MakeAchoice;
    engine::Ref<AdsNetworkListenerCup> adsListener;
    engine::Ref<engine::GameObject> noInternet;

    void callToWatchRewardedAdCupGame();
};

} // namespace paw
