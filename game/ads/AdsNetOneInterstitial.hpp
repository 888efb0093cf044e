#pragma once

#include "engine/Component.hpp"
#include "game/core/hub/PersistentService.hpp"

namespace paw {

// The first ad network's interstitials, one for the whole run.
// TODO(ads): not built yet
class AdsNetOneInterstitial : public engine::Component {
public:
    static inline AdsNetOneInterstitial* instance = nullptr;

    void awake() override { claimInstance(instance, *this); }
    void onDestroy() override { releaseInstance(instance, *this); }
};

} // namespace paw
