#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// A coin or an XP orb falling into the arena, both tagged "coins".
class coinFabLogic : public engine::Component {
public:
    static constexpr float xpPopupLift = 2.75f, xpPopupScale = 3.5f;

    // ---- set in the scene ----
    engine::Prefab CoinFX; // a coin's sparkle
    bool isXp = false;

    // Eaten: a coin sparkles for anyone, an orb's XP shows only to the user.
    void onCoinXpPickup(bool isHumanPlayer, int xpAmount);
};

} // namespace paw
