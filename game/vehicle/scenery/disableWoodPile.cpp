/*
 * Hides the collider object on entry, disables the logs' circle colliders in pairs at 0, 0.5 and 1
 * s, and hides the pile at 2.5 s.
 */
#include "game/vehicle/scenery/disableWoodPile.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void disableWoodPile::onVehicleEnter() {
    objectSwitch::hide(DisableColiderForEnable);
    dropPair(0);
    invoke("dropPair2", pairStep, [this] { dropPair(1); });
    invoke("dropPair3", 2 * pairStep, [this] {
        dropPair(2);
        invoke("gone", goneAfterLast, [this] { objectSwitch::hide(DisableThis); });
    });
}

// Log n and its mirror, 7 - n.
void disableWoodPile::dropPair(size_t outer) {
    // With 6 logs, outer 0 takes indexes 0 and 5, 1 takes 1 and 4, and 2 takes 2 and 3.
    for (size_t i : {outer, logs.size() - 1 - outer})
        if (logs[i])
            if (auto* round = logs[i]->getComponent<engine::CircleCollider2D>()) round->setEnabled(false);
}

} // namespace paw
