#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The toilet visit of the home.
class toiletLogic : public engine::Component {
public:
    // The toilet ads watched, 0 before any.
    // TODO(minigames): not built yet
    int adRewards = 0;
    // TODO(minigames): not built yet
    void onAddRewardDo() { ++adRewards; }
};

} // namespace paw
