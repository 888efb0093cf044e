#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

class WatchInterstitialAddYes;

// The coin window: coins for watching an ad.
class BuyCoinsMoney : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<WatchInterstitialAddYes> watchAddInterstitial;
    engine::Ref<engine::Animator> animator;
    bool isZaruPresent = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onDisable() override { callOnShowBuycoinsZaruGoLeft(); }
    void onWatchAddClick();
    void closeBuyMoreCoinsWindow();
    void callOnShowBuycoinsZaruGoLeft();
};

} // namespace paw
