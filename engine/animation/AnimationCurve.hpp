#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace paw::engine {

// Values at normalised clip times, joined by straight lines and held flat beyond the first and
// last key. Works for any T with + - and * float (float, Vector3).
template <class T> class AnimationCurve {
public:
    struct Key {
        float time;
        T value;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys) : AnimationCurve(std::vector<Key>(keys)) {}
    // Keys computed by the caller, such as a sampled motion.
    explicit AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    // An empty curve drives nothing.
    bool empty() const { return keys_.empty(); }

    T evaluate(float time) const {
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
        const Key& a = *(next - 1);
        const Key& b = *next;
        const float u = (time - a.time) / (b.time - a.time);
        return a.value + (b.value - a.value) * u;
    }

private:
    std::vector<Key> keys_;
};

} // namespace paw::engine
