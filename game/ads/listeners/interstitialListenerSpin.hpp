#pragma once

#include "game/ads/listeners/InterstitialCodeListener.hpp"

namespace paw {

// The prize wheel's interstitial listener: its watch offer goes when the interstitial ends.
class interstitialListenerSpin : public InterstitialCodeListener {
public:
    static inline bool closedOnce = false, failedOnce = false, requestOnce = false;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> noAdsObject;
    engine::Ref<engine::GameObject> watchOffer;

    interstitialListenerSpin() : InterstitialCodeListener("get_spinwheel_life") {}

    void onEnable() override;
    void lateUpdate() override;
};

} // namespace paw
