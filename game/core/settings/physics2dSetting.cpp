/*
 * Applies the scene's flag to the physics world once, at start.
 */
#include "game/core/settings/physics2dSetting.hpp"

#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/World.hpp"

namespace paw {

void physics2dSetting::start() {
    // The flag is a negative, hence the inversion: false lets queries report the collider they
    // start in.
    world().physics().setQueriesStartInColliders(!queriesStartInCollidersDisable);
}

} // namespace paw
