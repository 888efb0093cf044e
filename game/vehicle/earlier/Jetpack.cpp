/*
 * Adds one upward force per press of space, since getKeyDown reports only the frame it goes down.
 */
#include "game/vehicle/earlier/Jetpack.hpp"

#include "engine/objects/World.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

void Jetpack::update() {
    if (rbd && world().input().getKeyDown("space")) rbd->addForce({0, jump});
}

} // namespace paw
