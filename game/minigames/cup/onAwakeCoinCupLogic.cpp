/*
 * Switches the body's simulation on once delayGravity has passed after start.
 */
#include "game/minigames/cup/onAwakeCoinCupLogic.hpp"

#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

void onAwakeCoinCupLogic::start() {
    invoke("startGravity", delayGravity, [this] {
        if (rbd) rbd->setSimulated(true);
    });
}

} // namespace paw
