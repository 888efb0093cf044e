#pragma once

#include "engine/Component.hpp"

namespace paw {

// The apparel on the pet, which follows the idle loop.
class apperalAnimator : public engine::Component {
public:
    // TODO(pet): not built yet
    void apperalUpStartAnimating() {}
    // Whether the apparel is shown; only the room switcher's hide and show move it so far.
    // TODO(pet): not built yet
    bool everythingShown = true;
    // TODO(pet): not built yet
    void stopAperralHideEverything() { everythingShown = false; }
    // TODO(pet): not built yet
    void startApperalShowEverything() { everythingShown = true; }
    // TODO(pet): not built yet
    void startApperalShowEverythingFromPuzzleSleep() {}
    // TODO(pet): not built yet
    void apperalRestartOnSwitchHouses() {}
};

} // namespace paw
