#pragma once

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/World.hpp"

#include "tests/support/CapturedLog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace paw::engine::test {

// Exact in binary, so normalised times land on keys and state ends without rounding.
constexpr float kStep = 0.125f;

// The loading overlay as scenes build it.
inline AnimatorController::Builder overlayBuilder() {
    AnimatorController::Builder b;
    b.state("in", 0.5f)
        .state("idle", 1, true)
        .state("out", 0.5f)
        .deactivateAtEnd()
        .transition("in", "idle")
        .atEnd()
        .transitionFromAny("out")
        .onTrigger("out");
    return b;
}

// An object with an animator, and time in frames.
struct AnimatorScene : ::testing::Test {
    World world;
    GameObject& object = world.createObject("overlay");
    Animator& animator = object.addComponent<Animator>();

    void frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i)
            world.tick(dt);
    }
    void use(std::shared_ptr<const AnimatorController> c) { animator.setController(std::move(c)); }
};

using paw::test::CapturedLog;

} // namespace paw::engine::test
