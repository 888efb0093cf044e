#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The jigsaw game.
class GAME : public engine::Component {
public:
    // The completion rewards given again after an ad, 0 before any.
    // TODO(minigames): not built yet
    int adRewards = 0;
    // TODO(minigames): not built yet
    void onCompletePuzzleAfterAds() { ++adRewards; }
};

} // namespace paw
