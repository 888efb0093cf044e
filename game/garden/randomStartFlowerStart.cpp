/*
 * Keeps the "main" flag true from state entry to exit. The speed drawn on entry is not put back on
 * exit.
 */
#include "game/garden/randomStartFlowerStart.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"

namespace paw {

void randomStartFlowerStart::onStateEnter(engine::Animator& animator) {
    animator.setBool("main", true);
    animator.setSpeed(engine::Random::range(0.3f, 1.0f));
}

void randomStartFlowerStart::onStateExit(engine::Animator& animator) {
    animator.setBool("main", false);
}

} // namespace paw
