#pragma once

#include "engine/Component.hpp"

namespace paw {

// The apparel on the pet, which follows the idle loop.
class apperalAnimator : public engine::Component {
public:
    // TODO(pet): not built yet
    void apperalUpStartAnimating() {}
    // TODO(pet): not built yet
    void stopAperralHideEverything() {}
    // TODO(pet): not built yet
    void startApperalShowEverything() {}
    // TODO(pet): not built yet
    void startApperalShowEverythingFromPuzzleSleep() {}
    // TODO(pet): not built yet
    void apperalRestartOnSwitchHouses() {}
};

} // namespace paw
