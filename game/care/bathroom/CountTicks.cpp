#include "game/care/bathroom/CountTicks.hpp"

#include "engine/Animator.hpp"
#include "engine/Collider2D.hpp"
#include "engine/GameObject.hpp"
#include "game/care/bathroom/moveDragTick.hpp"

namespace paw {

void CountTicks::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag(moveDragTick::tickTag) && basketO) basketO->setTrigger("BasketIn");
}

} // namespace paw
