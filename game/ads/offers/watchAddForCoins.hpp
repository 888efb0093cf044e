#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class MatchyListener;

// The match game's offer of coins for an ad.
class watchAddForCoins : public engine::Component {
public:
    static constexpr int reward = -1;
    static constexpr std::string_view placement = "spin_wheel_coins";

    // ---- set in the scene ----
    engine::Ref<MatchyListener> listenerStarter;
    engine::Ref<engine::GameObject> noInternet;

    void onClickWatchAddCoins();
};

} // namespace paw
