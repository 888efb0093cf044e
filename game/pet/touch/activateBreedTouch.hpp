#pragma once

#include "engine/Component.hpp"

namespace paw {

// The live breed's head and body touch zones.
class activateBreedTouch : public engine::Component {
public:
    // TODO(pet): not built yet
    void touchForGarden() {}
    // TODO(pet): not built yet
    void backToNormalTouch() {}
    // TODO(pet): not built yet
    void sponsorshipSafetyCollidersIgnoreSetSwitchHouses() {}
    // TODO(pet): not built yet
    void enableColiderForToyzRandomDogPlay() {}
    // TODO(pet): not built yet
    void disableColiderForToyzRandomDogPlay() {}
};

} // namespace paw
