#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class RewardedVideoAddWalk;

// A vehicle level's end-panel ad button: double coins, or an extra life that works twice a level.
class WatchAddWalk : public engine::Component {
public:
    static constexpr int lifeUses = 2;

    // ---- set in the scene ----
    bool RewardIsCoinsDouble = false;

    int timesClickedLife = 0;
    engine::Ref<RewardedVideoAddWalk> adsScript;

    void awake() override;
    void onEnable() override;

    void onClickShowAd();
    void onClickReachedEnd();
};

} // namespace paw
