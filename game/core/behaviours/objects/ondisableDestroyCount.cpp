/*
 * Destroys its object on a disable once countEnables has reached afterTimesDestroy.
 */
#include "game/core/behaviours/objects/ondisableDestroyCount.hpp"

#include "engine/World.hpp"

namespace paw {

void ondisableDestroyCount::onDisable() {
    if (countEnables >= afterTimesDestroy) world().destroy(gameObject());
}

} // namespace paw
