#include "game/core/behaviours/animation/playback/RandomStartCloudAnim.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"

namespace paw {

void RandomStartCloudAnim::onStateEnter(engine::Animator& animator) {
    animator.setSpeed(engine::Random::range(0.2f, 0.4f));
}

} // namespace paw
