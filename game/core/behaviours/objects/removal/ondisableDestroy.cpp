/*
 * Turns a disable of this component into the destruction of its whole object.
 */
#include "game/core/behaviours/objects/removal/ondisableDestroy.hpp"

#include "engine/objects/World.hpp"

namespace paw {

void ondisableDestroy::onDisable() {
    world().destroy(gameObject());
}

} // namespace paw
