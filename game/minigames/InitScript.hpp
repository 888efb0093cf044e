#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The match game's level set-up.
class InitScript : public engine::Component {
public:
    // The ad rewards of lives and of extra moves, 0 before any.
    // TODO(minigames): not built yet
    int livesRewards = 0, movesRewards = 0;
    // TODO(minigames): not built yet
    void RewardB() { ++livesRewards; }
    // TODO(minigames): not built yet
    void RewardC() { ++movesRewards; }
};

} // namespace paw
