#include "game/core/settings/physics2dSetting.hpp"

#include "engine/PhysicsWorld2D.hpp"
#include "engine/World.hpp"

namespace paw {

void physics2dSetting::start() {
    world().physics().setQueriesStartInColliders(!queriesStartInCollidersDisable);
}

} // namespace paw
