#include "game/garden/randomStartFlowe.hpp"

#include "engine/Animator.hpp"
#include "engine/Random.hpp"

namespace paw {

void randomStartFlowe::onStateEnter(engine::Animator& animator) {
    animator.setSpeed(engine::Random::range(2.0f, 4.0f));
}

} // namespace paw
