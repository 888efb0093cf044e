#pragma once

#include "engine/animation/AnimationCurve.hpp"
#include "engine/math/Math.hpp"

#include <functional>
#include <string>
#include <vector>

namespace paw::engine {

class Animator;

// What one state plays: a length, whether it loops, curves over normalised time for the few
// properties the game animates, and events at normalised times.
class AnimationClip {
public:
    // An event calls its callback, or the animator's handler registered under its name.
    struct Event {
        float time;
        std::string name;
        std::function<void(Animator&)> callback;
    };

    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    AnimationClip& position(AnimationCurve<Vector3> curve);
    AnimationClip& scale(AnimationCurve<Vector3> curve);
    AnimationClip& alpha(AnimationCurve<float> curve);
    AnimationClip& event(float normalizedTime, std::string name);
    AnimationClip& event(float normalizedTime, std::function<void(Animator&)> callback);
    // Sets the object's active flag as the clip passes that time.
    AnimationClip& activeAt(float normalizedTime, bool active);

    const AnimationCurve<Vector3>& position() const { return position_; }
    const AnimationCurve<Vector3>& scale() const { return scale_; }
    const AnimationCurve<float>& alpha() const { return alpha_; }
    // Ordered by time; events at the same time keep the order they were added in.
    const std::vector<Event>& events() const { return events_; }

private:
    void addEvent(Event e);

    std::string name_;
    float length_;
    bool loop_;
    AnimationCurve<Vector3> position_;
    AnimationCurve<Vector3> scale_;
    AnimationCurve<float> alpha_;
    std::vector<Event> events_;
};

} // namespace paw::engine
