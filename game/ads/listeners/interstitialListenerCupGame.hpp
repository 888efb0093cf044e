#pragma once

#include "engine/objects/StateField.hpp"
#include "game/ads/listeners/InterstitialCodeListener.hpp"

namespace paw {

// The cup game's interstitial listener; its once-flags belong to the class, cleared at its first frame.
class interstitialListenerCupGame : public InterstitialCodeListener {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool endedOnce = false;
        bool requestOnce = false;
    };
    static inline engine::StateField<&PerGame::endedOnce> endedOnce;
    static inline engine::StateField<&PerGame::requestOnce> requestOnce;

    interstitialListenerCupGame() : InterstitialCodeListener("cupgame_failed") {}

    void start() override;
    void lateUpdate() override;
};

} // namespace paw
