/*
 * Plays the finger's hit sound on contact with a pickUp object; a sound still running is not
 * restarted.
 */
#include "game/minigames/crane/clawSend.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/minigames/crane/CraneTags.hpp"
#include "game/minigames/crane/crateFab.hpp"

namespace paw {

void clawSend::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject.tag() == craneTags::pickUp) playUnlessPlaying(hitSfx.get());
}

} // namespace paw
