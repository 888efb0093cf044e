#pragma once

#include "game/ads/listeners/AdListenerBase.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class EndLogicCup;
class RealWalkLogic;

// The cup game end screen's ad listener, and with `realWalkGame` the real walk's: the double
// coins, or Zaru's coin collector.
class AdsNetworkListenerCup : public AdListenerBase {
public:
    static constexpr float switchOffDelay = 0.5f;

    // ---- set in the scene ----
    bool realWalkGame = false;
    engine::Ref<platform::AudioSourceComponent> loungeSfx;
    engine::Ref<EndLogicCup> endLogicCup;
    engine::Ref<RealWalkLogic> realWalkLogic;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;
    void handleRewardIfHave();

private:
    void playLounge();
};

} // namespace paw
