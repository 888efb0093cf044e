#pragma once

#include "game/ads/listeners/AdListenerBase.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class InitScript;

// The match game's ad listener: coins, lives or extra moves for a watched ad. The scene is silent
// while it waits.
class AdsNetworkListenerMatchy : public AdListenerBase {
public:
    static constexpr std::string_view coinsFindName = "CoinsFind";
    static constexpr int coinsReward = 80;
    static constexpr float switchOffDelay = 0.5f;

    // ---- set in the scene ----
    engine::Ref<engine::Text> coinsText;
    engine::Ref<InitScript> initScript;

    int coinAmount = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void onEnable() override;
    void lateUpdate() override;

    // 0 grants by the mediator's reward id.
    void giveRewardMatchy(int passIt);
    void enableDisableAudioListener(bool enable);
};

} // namespace paw
