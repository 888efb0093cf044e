/*
 * Destroys whatever collides with it, whatever its tag, unless that tag is craneTags::close;
 * untagged objects go too.
 */
#include "game/minigames/crane/ColiderCraneDestroy.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/minigames/crane/CraneTags.hpp"

namespace paw {

void ColiderCraneDestroy::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject.tag() != craneTags::close) world().destroy(collision.gameObject);
}

} // namespace paw
