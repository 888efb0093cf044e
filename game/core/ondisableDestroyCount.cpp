/*
 * On disable, destroys its object once countEnables has reached the limit.
 */
#include "game/core/ondisableDestroyCount.hpp"

#include "engine/World.hpp"

namespace paw {

void ondisableDestroyCount::onDisable() {
    if (countEnables >= afterTimesDestroy) world().destroy(gameObject());
}

} // namespace paw
