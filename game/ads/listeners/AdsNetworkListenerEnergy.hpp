#pragma once

#include "game/ads/listeners/AdListenerBase.hpp"

namespace paw {

class EnergyBarLogic;

// The home's second ad listener: the energy bar's energy, a wheel spin and the mischievous item
// sent for a watched ad.
class AdsNetworkListenerEnergy : public AdListenerBase {
public:
    static constexpr float switchOffDelay = 0.5f;

    // ---- set in the scene ----
    bool mainActivity = true;
    engine::Ref<EnergyBarLogic> energyBarLogicS;
    // Asks to watch the ad to its end.
    engine::Ref<engine::GameObject> watchAddTillEnd;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void lateUpdate() override;
    void handleRewardIfHave();

private:
    void resumeVideo();
};

} // namespace paw
