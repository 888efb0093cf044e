#pragma once

#include "game/core/behaviours/animation/AnimatorStateHook.hpp"

namespace paw {

// When its state starts the clouds drift at a random speed.
class RandomStartCloudAnim : public AnimatorStateHook {
public:
    void onStateEnter(engine::Animator& animator) override;
};

} // namespace paw
