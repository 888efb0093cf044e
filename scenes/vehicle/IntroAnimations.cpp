/*
 * Builds animator controllers for the first level's movie and tutorial from clips whose key times
 * are fractions of the clip's length. Controllers that take no argument are made on the first call
 * and shared by later callers, while the two that depend on an argument are built anew at each
 * call. Triggers and states are matched by plain strings, so callers must use the exact names
 * given here.
 */
#include "scenes/vehicle/IntroAnimations.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw::scenes::vehicle {

namespace {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorController;
using engine::Vector3;

constexpr float kPulseLength = 0.8f, kPulseScale = 1.12f;
constexpr float kPanLength = 8, kZoomLength = 1, kShakeLength = 0.8f;
constexpr float kCameraZ = -10;
// The pan runs 7 units left, from x -4 to -11, and the zoom starts at the same kPanTo and ends at
// x -12.5. Sharing the end points keeps the view from jumping between clips.
constexpr Vector3 kPanFrom{kCatStartX, 3, kCameraZ}, kPanTo{kMovieSkateX + 3, 2.5f, kCameraZ};
constexpr Vector3 kZoomedAt{kMovieSkateX + 1.5f, 1.8f, kCameraZ};
constexpr float kZoomedSize = 3.5f;
constexpr float kShake = 0.25f;
constexpr float kHonkLength = 0.6f, kHonkScale = 1.15f;
constexpr float kAwayLength = 1.5f;
constexpr float kSwipeLength = 1.2f, kSwipeRise = 120;

AnimationCurve<Vector3> swell(float by) {
    return {{0, {1, 1, 1}}, {0.5f, {by, by, 1}}, {1, {1, 1, 1}}};
}
} // namespace

std::shared_ptr<const AnimatorController> pulsing(bool pulseFirst) {
    AnimatorController::Builder b;
    const auto pulse = [&b] {
        b.state("pulse", AnimationClip("pulse", kPulseLength, true).scale(swell(kPulseScale)));
    };
    const auto still = [&b] {
        b.state("still", AnimationClip("still", kPulseLength).scale({{0, {1, 1, 1}}}));
    };
    // The state added first is the one the animator starts in, so the two branches differ in order
    // alone.
    if (pulseFirst) {
        pulse();
        still();
    } else {
        still();
        pulse();
    }
    b.transitionFromAny("pulse").onTrigger("start");
    b.transitionFromAny("still").onTrigger("stop");
    return b.build();
}

std::shared_ptr<const AnimatorController> movieCamera() {
    static const auto controller = [] {
        AnimatorController::Builder b;
        b.state("idle", 1, true);
        b.state("movie", AnimationClip("movie", kPanLength).position({{0, kPanFrom}, {1, kPanTo}}));
        b.state("zoom", AnimationClip("zoom", kZoomLength).position({{0, kPanTo}, {1, kZoomedAt}}));
        // The view size changes in one step on entering, while the position takes the clip's full
        // second. An object without a Camera is passed over.
        b.onEnter([](engine::Animator& a, const std::string&) {
            if (auto* camera = a.gameObject().getComponent<engine::Camera>())
                camera->setOrthographicSize(kZoomedSize);
        });
        // The offsets are added to the zoomed place: "- left + up" is 0.25 right and 0.25 up,
        // giving x -12.25 and y 2.05. The last key returns to the exact place.
        const Vector3 left{-kShake, 0, 0}, up{0, kShake, 0};
        b.state("shake", AnimationClip("shake", kShakeLength)
                             .position({{0, kZoomedAt},
                                        {0.2f, kZoomedAt + left},
                                        {0.4f, kZoomedAt - left + up},
                                        {0.6f, kZoomedAt + left - up},
                                        {0.8f, kZoomedAt - left},
                                        {1, kZoomedAt}}));
        for (const char* state : {"movie", "zoom", "shake"})
            b.transitionFromAny(state).onTrigger(state);
        return b.build();
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> catVehicleHonk() {
    static const auto controller = [] {
        AnimatorController::Builder b;
        b.state("drive", 1, true);
        b.state("honk", AnimationClip("honk", kHonkLength).scale(swell(kHonkScale)));
        b.transitionFromAny("honk").onTrigger("honk");
        // The horn falls back to driving by itself, so it needs no second trigger.
        b.transition("honk", "drive").atEnd();
        return b.build();
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> catAway() {
    static const auto controller = [] {
        AnimatorController::Builder b;
        b.state("sit", 1, true);
        // The first key must equal the cat's seat on the vehicle, {0, 0.7}, or the cat would jump
        // as it leaves.
        b.state("away", AnimationClip("away", kAwayLength).position({{0, {0, 0.7f, 0}}, {1, {3, 4, 0}}}))
            .deactivateAtEnd();
        b.transitionFromAny("away").onTrigger("away");
        return b.build();
    }();
    return controller;
}

// The path depends on the starting point, so a shared static controller would keep the first
// caller's place. The hand rises 120 from there in 1.2 seconds.
std::shared_ptr<const AnimatorController> handSwipe(Vector3 at) {
    AnimatorController::Builder b;
    b.state("swipe",
            AnimationClip("swipe", kSwipeLength).position({{0, at}, {1, at + Vector3{0, kSwipeRise, 0}}}))
        .deactivateAtEnd();
    return b.build();
}

std::shared_ptr<const AnimatorController> gearsTurning() {
    static const auto controller = [] {
        AnimatorController::Builder b;
        b.state("turn", 1, true);
        return b.build();
    }();
    return controller;
}

} // namespace paw::scenes::vehicle
