/*
 * Builds a clip through calls that return the clip itself, so they can be chained. Both kinds of
 * event go through addEvent, which keeps the list sorted; Animator walks it with a single forward
 * index and relies on that order.
 */
#include "engine/animation/AnimationClip.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"

#include <algorithm>

namespace paw::engine {

// A negative length becomes 0, which Animator treats as over after one step.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.f)), loop_(loop) {}

AnimationClip& AnimationClip::position(AnimationCurve<Vector3> curve) {
    position_ = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::scale(AnimationCurve<Vector3> curve) {
    scale_ = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::alpha(AnimationCurve<float> curve) {
    alpha_ = std::move(curve);
    return *this;
}

AnimationClip& AnimationClip::event(float normalizedTime, std::string name) {
    addEvent({normalizedTime, std::move(name), {}});
    return *this;
}

AnimationClip& AnimationClip::event(float normalizedTime, std::function<void(Animator&)> callback) {
    addEvent({normalizedTime, {}, std::move(callback)});
    return *this;
}

AnimationClip& AnimationClip::activeAt(float normalizedTime, bool active) {
    return event(normalizedTime, [active](Animator& a) { a.gameObject().setActive(active); });
}

void AnimationClip::addEvent(Event e) {
    e.time = std::clamp(e.time, 0.f, 1.f);
    // The first event later than the new one, so equal times keep their order: with 0.2, 0.5 and
    // 0.8 there, another 0.5 goes just before 0.8.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const Event& other) { return t < other.time; });
    events_.insert(at, std::move(e));
}

} // namespace paw::engine
