/*
 * Destroys its own object when disabled, so it cannot be shown again.
 */
#include "game/core/behaviours/objects/ondisableDestroy.hpp"

#include "engine/World.hpp"

namespace paw {

void ondisableDestroy::onDisable() {
    world().destroy(gameObject());
}

} // namespace paw
