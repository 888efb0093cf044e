#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class AdsNetworkListenerPuzzle;

// The jigsaw end's offer: double coins and XP for an ad.
class watchAddYesPuzzle : public engine::Component {
public:
    static constexpr int reward = -4;
    static constexpr std::string_view placement = "puzzle_double_coinsAndXp";

    // ---- set in the scene ----
    engine::Ref<engine::Text> setTextDoYou;
    engine::Ref<AdsNetworkListenerPuzzle> adsListener;
    engine::Ref<engine::GameObject> noInternet;

    void showAddOnEndGame();
    void showAddOnEndGameOnClick();
};

} // namespace paw
