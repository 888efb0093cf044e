/*
 * Destroys its own object after delayDestroy, counted from start and not from a later enable.
 */
#include "game/core/behaviours/objects/destroyObjectDelay.hpp"

#include "engine/World.hpp"

namespace paw {

void destroyObjectDelay::start() {
    invoke("destroyObject", delayDestroy, [this] { destroyObject(); });
}

void destroyObjectDelay::destroyObject() {
    world().destroy(gameObject());
}

} // namespace paw
