#pragma once

#include "game/ads/listeners/InterstitialCodeListener.hpp"

namespace paw {

// The cup game's interstitial listener; its once-flags belong to the class, cleared at its first frame.
class interstitialListenerCupGame : public InterstitialCodeListener {
public:
    static inline bool endedOnce = false, requestOnce = false;

    interstitialListenerCupGame() : InterstitialCodeListener("cupgame_failed") {}

    void start() override;
    void lateUpdate() override;
};

} // namespace paw
