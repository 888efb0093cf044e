#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The cup game's end screen.
class EndLogicCup : public engine::Component {
public:
    // The ad rewards handed over, 0 before any.
    // TODO(minigames): not built yet
    int adRewardsGiven = 0;
    // TODO(minigames): not built yet
    void setCoinsTogetherAfterAds() { ++adRewardsGiven; }
};

} // namespace paw
