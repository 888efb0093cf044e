/*
 * Raises the out-of-bounds flags of the tick tools when this object touches something with the
 * wall tag, by collision or by trigger; the two scene switches choose which flags.
 */
#include "game/care/bathroom/limitObjectToWalls.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/care/bathroom/moveDragTick.hpp"
#include "game/care/bathroom/moveDragTickTool.hpp"

namespace paw {

// The flags are only raised here; moveDragTick lowers its own in onEnable.
void limitObjectToWalls::met(const engine::GameObject& other) const {
    if (!other.compareTag(wallTag)) return;
    if (moveDragTickIs) moveDragTick::outOfBounds = true;
    if (tickToolIs) moveDragTickTool::outOfBounds = true;
}

void limitObjectToWalls::onCollisionEnter2D(const engine::Collision2D& collision) {
    met(collision.gameObject);
}

void limitObjectToWalls::onTriggerEnter2D(engine::Collider2D& other) {
    met(other.gameObject());
}

} // namespace paw
