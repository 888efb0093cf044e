/*
 * Draws a new animator speed at each state entry; leaving the state doesn't reset it.
 */
#include "game/garden/randomStartFlowe.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"

namespace paw {

void randomStartFlowe::onStateEnter(engine::Animator& animator) {
    animator.setSpeed(engine::Random::range(2.0f, 4.0f));
}

} // namespace paw
