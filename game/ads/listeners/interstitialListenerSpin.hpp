#pragma once

#include "engine/objects/StateField.hpp"
#include "game/ads/listeners/InterstitialCodeListener.hpp"

namespace paw {

// The prize wheel's interstitial listener: its watch offer goes when the interstitial ends.
class interstitialListenerSpin : public InterstitialCodeListener {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool closedOnce = false;
        bool failedOnce = false;
        bool requestOnce = false;
    };
    static inline engine::StateField<&PerGame::closedOnce> closedOnce;
    static inline engine::StateField<&PerGame::failedOnce> failedOnce;
    static inline engine::StateField<&PerGame::requestOnce> requestOnce;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> noAdsObject;
    engine::Ref<engine::GameObject> watchOffer;

    interstitialListenerSpin() : InterstitialCodeListener("get_spinwheel_life") {}

    void onEnable() override;
    void lateUpdate() override;
};

} // namespace paw
