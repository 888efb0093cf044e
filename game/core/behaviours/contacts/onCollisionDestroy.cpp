#include "game/core/behaviours/contacts/onCollisionDestroy.hpp"

#include "engine/physics/Collision2D.hpp"
#include "engine/objects/World.hpp"

namespace paw {

void onCollisionDestroy::onCollisionEnter2D(const engine::Collision2D& collision) {
    world().destroy(collision.gameObject);
}

} // namespace paw
