/*
 * Picks a new playback speed between 0.2 and 0.4 at each state entry.
 */
#include "game/core/behaviours/animation/RandomStartCloudAnim.hpp"

#include "engine/Animator.hpp"
#include "engine/Random.hpp"

namespace paw {

void RandomStartCloudAnim::onStateEnter(engine::Animator& animator) {
    animator.setSpeed(engine::Random::range(0.2f, 0.4f));
}

} // namespace paw
