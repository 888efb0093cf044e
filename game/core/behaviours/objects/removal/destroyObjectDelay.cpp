/*
 * Schedules the destruction of its own object from start; even a delayDestroy of 0 goes through
 * invoke.
 */
#include "game/core/behaviours/objects/removal/destroyObjectDelay.hpp"

#include "engine/objects/World.hpp"

namespace paw {

void destroyObjectDelay::start() {
    invoke("destroyObject", delayDestroy, [this] { destroyObject(); });
}

void destroyObjectDelay::destroyObject() {
    world().destroy(gameObject());
}

} // namespace paw
