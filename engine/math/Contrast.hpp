#pragma once

#include "engine/math/Math.hpp"

#include <algorithm>
#include <cmath>

// How well one colour reads on another, by the usual relative-luminance rule; header-only so the
// layout check reads colours the same way without the engine's library.
namespace paw::engine {

// Relative luminance of an sRGB colour, its alpha ignored.
inline float luminance(Color c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// From 1:1 (the same) to 21:1 (black on white).
inline float contrast(Color a, Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top` drawn with its alpha over an opaque `below`.
inline Color over(Color top, Color below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1};
}

} // namespace paw::engine
