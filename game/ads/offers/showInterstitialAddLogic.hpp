#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class AdsNetworkListenerWalkGame;

// A vehicle level's end interstitial: from the third opportunity on, unless the level end was
// reached.
class showInterstitialAddLogic : public engine::Component {
public:
    static constexpr std::string_view placement = "skategame_failed";

    // ---- set in the scene ----
    float showAddCallDelay = 1;

    engine::Ref<AdsNetworkListenerWalkGame> adsNetworkListener;

    void awake() override;
    void onEnable() override;
    void showAdd();
};

} // namespace paw
