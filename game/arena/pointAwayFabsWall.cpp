/*
 * Moves a side wall's trigger inwards at the start, then reacts to what enters it: a creature is
 * told which side of the wall it is on, and a mega rock is destroyed with its plug.
 */
#include "game/arena/pointAwayFabsWall.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/arena/RockMoveFab.hpp"
#include "game/arena/stateGet.hpp"

namespace paw {

void pointAwayFabsWall::start() {
    if (isStationary) return;
    const engine::Vector3 at = transform().position();
    // A left wall at -100 goes to -80, a right one at 100 to 80.
    transform().setPosition({isLeft ? at.x + shift : at.x - shift, at.y, 0});
}

void pointAwayFabsWall::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player")) {
        // Points from the wall to the creature, so a positive x means the creature is on the
        // right; stateGet passes it to bots only.
        passDirection = o.transform().position().xy() - transform().position().xy();
        if (auto* card = o.getComponent<stateGet>()) card->onPointAwayPlayer(passDirection.x);
    } else if (o.compareTag("Gas")) {
        if (auto* rock = o.getComponent<RockMoveFab>()) rock->destroyRock();
    }
}

} // namespace paw
