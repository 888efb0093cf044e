#pragma once

#include "game/ads/listeners/InterstitialCodeListener.hpp"

namespace paw {

// The plain interstitial listener of a scene.
class interstitialListener : public InterstitialCodeListener {
public:
    interstitialListener() : InterstitialCodeListener("depricated_test") {}

    void lateUpdate() override;

private:
    bool closedOnce_ = false, requestOnce_ = false;
};

} // namespace paw
