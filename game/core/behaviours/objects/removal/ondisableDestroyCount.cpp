/*
 * Compares the enables counted so far with the limit at each disable: with a limit of 3, the third
 * hide destroys the object.
 */
#include "game/core/behaviours/objects/removal/ondisableDestroyCount.hpp"

#include "engine/objects/World.hpp"

namespace paw {

void ondisableDestroyCount::onDisable() {
    if (countEnables >= afterTimesDestroy) world().destroy(gameObject());
}

} // namespace paw
